#pragma once

#include "data/master/ShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Town {

// The shop's menu inside the shop screen: making while idle, the running job while making, the
// recipes with their count and new mark.
class ShopMenuSelectWindow : public CustomMonoBehaviour {
public:
    ShopMenuSelectWindow() = default;
    ShopMenuSelectWindow(const ShopMenuSelectWindow& other)
        : CustomMonoBehaviour(other),
          _makingButton(other._makingButton),
          _helpButton(other._helpButton),
          _recipeCountLabel(other._recipeCountLabel),
          _recipeNew(other._recipeNew) {}

    // Shows the shop; opens the making window at once on a finished job. A job that no recipe
    // of the shop makes (a transferred save can hold one) is cleared and reported.
    void Setup(const MasterData::ShopData& shopData);
    engine::Observable<engine::Unit> OnMakingWindowClosed() const { return _onMakingWindowClosed.AsObservable(); }

    void SetParts(UI::CustomButton* makingButton, UI::CustomButton* helpButton, engine::Label* recipeCountLabel,
                  engine::GameObject* recipeNew);

protected:
    void Awake() override;

private:
    void UpdateButtons();
    void RedrawRecipeDisplay();
    void OpenMakingWindow();
    // Windows opened from the menu go under the screen's root, three levels up.
    engine::Transform* WindowParent();

    engine::Ref<UI::CustomButton> _makingButton;
    engine::Ref<UI::CustomButton> _helpButton;
    engine::Ref<engine::Label> _recipeCountLabel;
    engine::Ref<engine::GameObject> _recipeNew;
    const MasterData::ShopData* _shopData = nullptr;
    engine::Subject<engine::Unit> _onMakingWindowClosed;
};

} // namespace Korvane::Scripts::Scenes::Town
