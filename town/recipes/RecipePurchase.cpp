/*
 * Sells one recipe for money, with a confirmation dialog in the middle. The checks for ownership
 * and money run both before the dialog and after it; then the recipe is marked, the money taken
 * and the purchase announced. Each `co_return false` comes before the first change to the save
 * data, so a refused purchase leaves it as it was.
 */
#include "town/recipes/RecipePurchase.h"

#include "foundation/platform/PlatformUtility.h"
#include "data/save/Save.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "foundation/MessageSystem.h"
#include "town/recipes/RecipePurchasedMessage.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using SaveData::Save;

void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

// True means the caller must stop; the notice and error sound have been given by then. An exact
// amount is enough: 500 against a price of 500 passes, 499 doesn't.
bool ShortOfMoney(const MasterData::RecipeData& recipe, engine::Vector3 at, engine::Transform* parent) {
    if (Save::Store().GetMoney().IntValue() >= recipe.Price().IntValue()) return false;
    Common::InstantMessage::Show(Common::SystemText::NotEnoughMoney(), at, parent, 0.5f);
    PlaySe(Se::Error, 0.5f);
    return true;
}

} // namespace

engine::Task<bool> RecipePurchase::Purchase(const MasterData::RecipeData& recipeData, engine::Vector3 noticePosition,
                                            engine::Transform* noticeParent, engine::CancellationToken token) {
    const int id = recipeData.Id();
    if (Save::Recipes().IsPurchased(id)) {
        PlaySe(Se::Error, 0.5f);
        co_return false;
    }
    if (ShortOfMoney(recipeData, noticePosition, noticeParent)) co_return false;
    const auto result = co_await UI::MessageWindow::Open(
        StringExtensions::Localized("Recipe/ConfirmPurchase", recipeData.Name(), recipeData.Price().ToString()),
        Common::SystemText::Purchase(), Common::SystemText::Cancel(), nullptr, token);
    // Whatever result isn't Action counts as a refusal.
    if (result != UI::MessageWindow::Result::Action) {
        PlaySe(Se::Cancel, 0.4f);
        co_return false;
    }
    // Two dialogs of one recipe may have been answered in turn; the money may have gone meanwhile.
    if (Save::Recipes().IsPurchased(id)) {
        PlaySe(Se::Error, 0.5f);
        co_return false;
    }
    if (ShortOfMoney(recipeData, noticePosition, noticeParent)) co_return false;
    // No await lies between the second check and the payment, so no other coroutine on this thread
    // can spend the money or buy the recipe in between.
    Save::Recipes().SetPurchased(id, true);
    Save::Store().SubtractMoney(recipeData.Price());
    // Has to follow SetPurchased: the rows that hear this read the purchased flag to choose how to
    // redraw.
    Main::MessageSystem::Publish(RecipePurchasedMessage(recipeData));
    PlaySe(Se::Pay, 1);
    if (Save::Config().GetVibration()) Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
    co_return true;
}

} // namespace Korvane::Scripts::Scenes::Store
