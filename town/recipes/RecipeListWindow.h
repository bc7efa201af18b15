#pragma once

#include <string_view>

#include "data/master/ShopData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "town/recipes/RecipeList.h"

namespace Korvane::Scripts::Scenes::Store {

// The recipes a shop lists, to buy the ones not bought yet.
class RecipeListWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/RecipeListWindow.prefab";
    static constexpr float NoticeSeconds = 0.5f;

    RecipeListWindow() = default;
    RecipeListWindow(const RecipeListWindow&) = default;

    static RecipeListWindow* Create(engine::Transform* parent);
    // Opens, then the list takes the shop and reloads.
    void Open(const MasterData::ShopData& shopData);
    // Closes and asks for a throttled save.
    void Close();
    engine::Observable<engine::Unit> OnWillCloseAsObservable() const;

    void SetParts(UI::CustomButton* closeButton, RecipeList* recipeList);
    RecipeList* recipeList() const { return _recipeList.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<RecipeList> _recipeList;
    engine::Ref<UI::WindowController> _windowController;
};

} // namespace Korvane::Scripts::Scenes::Store
