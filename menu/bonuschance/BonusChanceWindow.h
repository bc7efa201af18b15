#pragma once

#include <string_view>

#include "data/master/types/RewardBonusCategory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/ui/CustomButton.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The reward offer: the bonus with its amount, the skip note, play (accept) and close (decline).
// Opened once, answered once, closed by the answer.
class BonusChanceWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/BonusChanceWindow.prefab";
    using Category = MasterData::Types::RewardBonusCategory;

    BonusChanceWindow() = default;
    BonusChanceWindow(const BonusChanceWindow& other)
        : MenuWindow(other), _playButton(other._playButton), _bonusText(other._bonusText), _skipNode(other._skipNode),
          _skipText(other._skipText) {}

    static BonusChanceWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    // True when the player accepted. A cancelled token ends the wait with the cancellation: no
    // answer, no close, no close message.
    engine::Task<bool> Open(Category rewardBonus, engine::CancellationToken token);
    void UpdateDisplay(Category rewardBonus);

    void SetParts(UI::CustomButton* playButton, engine::Label* bonusText, engine::GameObject* skipNode,
                  engine::Label* skipText);
    UI::CustomButton* playButton() const { return _playButton.get(); }
    engine::Label* bonusText() const { return _bonusText.get(); }
    engine::GameObject* skipNode() const { return _skipNode.get(); }
    engine::Label* skipText() const { return _skipText.get(); }

protected:
    void Awake() override;
    void OnCloseRequested() override { _onCancel.OnNext(); }

private:
    static engine::Task<bool> OpenRoutine(engine::Ref<BonusChanceWindow> self, Category rewardBonus,
                                          engine::CancellationToken token);

    engine::Ref<UI::CustomButton> _playButton;
    engine::Ref<engine::Label> _bonusText;
    engine::Ref<engine::GameObject> _skipNode;
    engine::Ref<engine::Label> _skipText;
    engine::Subject<engine::Unit> _onCancel;
    engine::Subject<engine::Unit> _onPlay;
};

} // namespace Korvane::Scripts::Scenes::Menu
