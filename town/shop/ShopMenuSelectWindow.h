#pragma once

#include "data/master/ShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "town/making/ShopMakingTimeDisplayer.h"

namespace Korvane::Scripts::Scenes::Town {

// The shop's menu inside the shop screen: making while idle, the running job while making, the
// recipes with their count and new mark.
class ShopMenuSelectWindow : public CustomMonoBehaviour {
public:
    ShopMenuSelectWindow() = default;
    ShopMenuSelectWindow(const ShopMenuSelectWindow& other)
        : CustomMonoBehaviour(other),
          _shopIcon(other._shopIcon),
          _nameLabel(other._nameLabel),
          _makingTimeDisplayer(other._makingTimeDisplayer),
          _closeButton(other._closeButton),
          _makingButton(other._makingButton),
          _helpButton(other._helpButton),
          _recipeButton(other._recipeButton),
          _recipeCountLabel(other._recipeCountLabel),
          _recipeNew(other._recipeNew) {}

    // Setup, then the window opens.
    void Open(const MasterData::ShopData& shopData);
    // Shows the shop; opens the making window at once on a finished job. A job that no recipe
    // of the shop makes, or of less than one unit (a transferred save can hold one), is cleared
    // and reported.
    void Setup(const MasterData::ShopData& shopData);
    engine::Observable<engine::Unit> OnCloseButtonClicked() const { return _onCloseButtonClicked.AsObservable(); }
    engine::Observable<engine::Unit> OnMakingWindowClosed() const { return _onMakingWindowClosed.AsObservable(); }

    struct Parts {
        engine::Image* shopIcon;
        engine::Label* nameLabel;
        Store::ShopMakingTimeDisplayer* makingTimeDisplayer;
        UI::CustomButton* closeButton;
        UI::CustomButton* makingButton;
        UI::CustomButton* helpButton;
        UI::CustomButton* recipeButton;
        engine::Label* recipeCountLabel;
        engine::GameObject* recipeNew;
    };
    void SetParts(const Parts& parts);
    void SetParts(UI::CustomButton* makingButton, UI::CustomButton* helpButton, engine::Label* recipeCountLabel,
                  engine::GameObject* recipeNew);

    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::CustomButton* makingButton() const { return _makingButton.get(); }
    UI::CustomButton* helpButton() const { return _helpButton.get(); }
    UI::CustomButton* recipeButton() const { return _recipeButton.get(); }
    engine::Label* recipeCountLabel() const { return _recipeCountLabel.get(); }
    engine::Label* nameLabel() const { return _nameLabel.get(); }
    engine::GameObject* recipeNew() const { return _recipeNew.get(); }

protected:
    void Awake() override;

private:
    void UpdateButtons();
    void RedrawRecipeDisplay();
    void OpenMakingWindow();
    void OpenItemSelectWindow();
    void OpenRecipeListWindow();
    // Windows opened from the menu go under the screen's root, three levels up.
    engine::Transform* WindowParent();

    engine::Ref<engine::Image> _shopIcon;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<Store::ShopMakingTimeDisplayer> _makingTimeDisplayer;
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _makingButton;
    engine::Ref<UI::CustomButton> _helpButton;
    engine::Ref<UI::CustomButton> _recipeButton;
    engine::Ref<engine::Label> _recipeCountLabel;
    engine::Ref<engine::GameObject> _recipeNew;
    engine::Ref<UI::WindowController> _windowController;
    const MasterData::ShopData* _shopData = nullptr;
    engine::Subject<engine::Unit> _onCloseButtonClicked;
    engine::Subject<engine::Unit> _onMakingWindowClosed;
};

} // namespace Korvane::Scripts::Scenes::Town
