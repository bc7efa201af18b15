#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/ui/CustomButton.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// New Game+: the games started so far and, after a confirmation, a new playthrough that keeps
// the achievements, records and settings and starts the store over as a first game.
class NewGamePlusWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/NewGamePlusWindow.prefab";

    NewGamePlusWindow() = default;
    NewGamePlusWindow(const NewGamePlusWindow&) = default;

    static NewGamePlusWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    engine::Task<bool> Confirm(engine::CancellationToken token);
    engine::Task<> ProcessNewGamePlus(engine::CancellationToken token);

    void SetParts(UI::CustomButton* newGameButton, engine::Label* playCountValueLabel);
    UI::CustomButton* newGameButton() const { return _newGameButton.get(); }
    engine::Label* playCountValueLabel() const { return _playCountValueLabel.get(); }

protected:
    void Awake() override;
    void OnCloseRequested() override;

private:
    static engine::Task<bool> ConfirmRoutine(engine::Ref<NewGamePlusWindow> self, engine::CancellationToken token);
    static engine::Task<> ProcessRoutine(engine::Ref<NewGamePlusWindow> self, engine::CancellationToken token);

    engine::Ref<UI::CustomButton> _newGameButton;
    engine::Ref<engine::Label> _playCountValueLabel;
};

} // namespace Korvane::Scripts::Scenes::Menu
