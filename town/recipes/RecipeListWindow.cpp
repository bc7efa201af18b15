/*
 * Hosts a shop's recipe list and runs the purchase when an unbought row is tapped. The rows don't
 * know the window: they publish a RecipeClickMessage, and the subscription made in Awake starts a
 * purchase coroutine and, on success, the achievement check. The close button and the background
 * share one handler, so both end in Close and its save request.
 */
#include "town/recipes/RecipeListWindow.h"

#include "data/master/types/AchievementCategory.h"
#include "data/rules/SaveUtility.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "town/recipes/RecipeClickMessage.h"
#include "town/recipes/RecipePurchase.h"

namespace Korvane::Scripts::Scenes::Store {

RecipeListWindow* RecipeListWindow::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<RecipeListWindow>(AssetPath);
    return engine::Instantiate(*prefab, parent, false);
}

void RecipeListWindow::SetParts(UI::CustomButton* closeButton, RecipeList* recipeList) {
    _closeButton = closeButton;
    _recipeList = recipeList;
}

void RecipeListWindow::Awake() {
    // Looked up on this same object; Open and Close skip their window step when there is none.
    _windowController = GetComponent<UI::WindowController>();
    engine::Ref<RecipeListWindow> self(this);
    auto close = [self](engine::Unit) {
        if (self) self->Close();
    };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
    Main::MessageSystem::Receive<RecipeClickMessage>().Subscribe([self](const RecipeClickMessage& m) {
        if (!self) return;
        // The window and recipe come in as parameters, not captures: a coroutine copies its
        // parameters into its frame, while captures would die with this temporary lambda at the
        // first suspension. The recipe is still a reference, so its record must outlive the
        // purchase.
        [](engine::Ref<RecipeListWindow> window, const MasterData::RecipeData& recipe) -> engine::Task<> {
            const bool bought = co_await RecipePurchase::Purchase(recipe, window->transform()->position(), nullptr,
                                                                  window->GetCancellationTokenOnDestroy());
            // False also covers a cancelled dialog, too little money and a recipe already bought,
            // none of which can change the achievement.
            if (bought) {
                Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(
                    MasterData::Types::AchievementCategory::ShopRecipeAll).Forget();
            }
        }(self, *m.RecipeData).Forget();
    }).AddTo(this);
}

void RecipeListWindow::Open(const MasterData::ShopData& shopData) {
    if (_windowController) _windowController->Open();
    if (_recipeList) _recipeList->SetShop(shopData);
}

void RecipeListWindow::Close() {
    if (_windowController) _windowController->Close();
    Main::SaveUtility::SaveIfNeeded(false);
}

engine::Observable<engine::Unit> RecipeListWindow::OnWillCloseAsObservable() const {
    return _windowController->OnWillCloseAsObservable();
}

} // namespace Korvane::Scripts::Scenes::Store
