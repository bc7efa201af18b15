/*
 * Declares the window that confirms a making job. Its use runs in a fixed order: Create, with the
 * parts wired before Awake, then Open with the recipe, then taps that end in Close. The recipe and
 * the started flag are the only state of its own; the amount lives in the counter and is read from
 * there when needed.
 */
#pragma once

#include <string_view>

#include "data/master/RecipeData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "town/making/MakingAmountCounter.h"
#include "town/making/MakingInformationDisplayer.h"

namespace Korvane::Scripts::Scenes::Store {

// The decided product with its amount counter, what that amount needs and takes, and the start.
class MakingDetailWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/MakingDetailWindow.prefab";

    MakingDetailWindow() = default;
    MakingDetailWindow(const MakingDetailWindow&) = default;

    static MakingDetailWindow* Create(engine::Transform* parent);
    void Open(const MasterData::RecipeData& recipeData);
    void Close();

    // The window's children, handed over together. A null one is tolerated: its feature is left
    // out, and without a counter the amount is 1.
    struct Parts {
        UI::CustomButton* closeButton;
        UI::CustomButton* startButton;
        Common::MakingInformationDisplayer* makingInformationDisplayer;
        Common::ItemInformationDisplayer* itemInformationDisplayer;
        _03_Town::Shop::Making::MakingAmountCounter* makingAmountCounter;
    };
    void SetParts(const Parts& parts);
    UI::CustomButton* startButton() const { return _startButton.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    _03_Town::Shop::Making::MakingAmountCounter* amountCounter() const { return _makingAmountCounter.get(); }
    Common::MakingInformationDisplayer* makingInformationDisplayer() const { return _makingInformationDisplayer.get(); }

protected:
    void Awake() override;

private:
    void Redraw();
    void StartMaking();

    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _startButton;
    engine::Ref<Common::MakingInformationDisplayer> _makingInformationDisplayer;
    engine::Ref<Common::ItemInformationDisplayer> _itemInformationDisplayer;
    engine::Ref<_03_Town::Shop::Making::MakingAmountCounter> _makingAmountCounter;
    engine::Ref<UI::WindowController> _windowController;
    // Not owned: the recipe has to outlive its use here. Null until Open, and a start tap does
    // nothing while it is null.
    const MasterData::RecipeData* _recipeData = nullptr;
    // Stays true once a job was started, also through another Open.
    bool _started = false;
};

} // namespace Korvane::Scripts::Scenes::Store
