/*
 * Checks how many units of a recipe can be made, which products and recipes a shop lists, and how
 * a recipe is bought through a dialog. The tests write stock, money, rank or purchases into the
 * save, drive the code under test, then compare the outcome with fixed values. The save is the
 * shared state: the lists and the counter are set up or reloaded again after it changes, before
 * they are read. The purchase tests also let frames pass between starting, answering and checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rules/Money.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/UiKitTemplates.h"
#include "town/TownFixture.h"
#include "town/making/MakingAmountCounter.h"
#include "town/making/MakingItemList.h"
#include "town/recipes/RecipeList.h"
#include "town/recipes/RecipePurchase.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::Scenes::_03_Town::Shop::Making::MakingAmountCounter;
using Korvane::Scripts::Scenes::Common::Money;
using Korvane::Scripts::Scenes::Common::ShopFriendship;
using Korvane::Scripts::UI::CustomButton;

class SelectionAndRecipesTest : public town_testing::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        BuildScreen();
        Step();
    }
    // The callers place these 100 by 100 buttons 200 apart, so they don't overlap and a pointer on
    // one can't hit its neighbour.
    CustomButton* MakeButton(engine::Vector2 position) {
        auto* rt = engine::GameObject::Create("Button", canvas->transform())->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition(position);
        rt->gameObject()->AddComponent<engine::Image>();
        return rt->gameObject()->AddComponent<CustomButton>();
    }
    // Keeps the pointer down on the component for a number of frames at 60 a second, rounded to
    // the nearest: 1.5 s gives 90. The last frame lets the release be handled before the caller
    // checks anything.
    void Hold(const engine::Component* c, double seconds) {
        const auto at = ScreenOf(c);
        engine::EventSystem::Current().InjectPointer(at, true);
        Step(static_cast<int>(seconds * 60 + 0.5));
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }
    // The effects played since the last call, by clip.
    std::vector<std::string> Effects() {
        // A cast to a reference throws std::bad_cast if the registered backend is not the
        // recording one, so a wrong setup fails here.
        auto& audio = dynamic_cast<engine::RecordingAudioBackend&>(engine().Service<engine::IAudioBackend>());
        std::vector<std::string> out;
        for (const auto& e : audio.effects()) out.push_back(e.clip);
        audio.Clear();
        return out;
    }
    // Keeps the given order, so comparing the ids checks the sorting as well as the contents.
    static std::vector<int> Ids(const std::vector<const Korvane::Scripts::MasterData::RecipeData*>& recipes) {
        std::vector<int> ids;
        for (const auto* r : recipes) ids.push_back(r->Id());
        return ids;
    }
};

TEST_F(SelectionAndRecipesTest, TheAmountStaysWithinOneAndWhatTheStockAllows) {
    // Tart: apple 2 and herb 1 a unit. Apple 7 and herb 10 allow 3.
    Save::Items().SetStock(9, 7);
    Save::Items().SetStock(2, 10);
    auto* go = engine::GameObject::Create("Counter", canvas->transform());
    // Created inactive, so that the counter already has its buttons when it becomes active.
    go->SetActive(false);
    auto* counter = go->AddComponent<MakingAmountCounter>();
    CustomButton* plus = MakeButton({0, 0});
    CustomButton* minus = MakeButton({-200, 0});
    CustomButton* plus10 = MakeButton({200, 0});
    CustomButton* minus10 = MakeButton({-400, 0});
    counter->SetParts(plus, minus, plus10, minus10, nullptr);
    go->SetActive(true);
    counter->SetUp(Recipe(12));
    // The scarcer ingredient decides: 7 / 2 gives 3 whole units by apples, though the herbs would
    // do for 10.
    EXPECT_EQ(counter->MaxAmount(), 3);
    EXPECT_EQ(counter->Amount(), 1);

    struct Case {
        int step, amount;
    };
    // The amount carries over from case to case: 1 + 10 is cut to 3, 3 + 1 stays 3, 3 - 10 is
    // raised to 1, 1 - 1 stays 1, and 1 + 2 reaches 3 exactly.
    for (const Case c : std::vector<Case>{{10, 3}, {1, 3}, {-10, 1}, {-1, 1}, {2, 3}}) {
        counter->Step(c.step);
        EXPECT_EQ(counter->Amount(), c.amount) << "step " << c.step;
    }
    counter->Step(-10);
    Effects();
    // Held for 1.5 s: repeats every 0.1 s once held for 0.5 s, up to the maximum.
    Save::Items().SetStock(9, 100);
    Save::Items().SetStock(2, 100);
    // Set up again to take in the new stock: 100 / 2 = 50 by apples, 100 by herbs, so 50.
    counter->SetUp(Recipe(12));
    EXPECT_EQ(counter->MaxAmount(), 50);
    Hold(plus, 1.5);
    // Starting from 1, the second that follows the first 0.5 s gives about ten repeats, so about
    // 11. The range leaves one step either way for frame timing.
    EXPECT_GE(counter->Amount(), 10);
    EXPECT_LE(counter->Amount(), 12);
}

TEST_F(SelectionAndRecipesTest, TheProductsAreTheBoughtRecipesByNumberInRowsOfFour) {
    // Bought in the order 12, 10, 16, and the expected products 6, 5, 8 are not ascending, so
    // neither the order of purchase nor the product id can pass for the sort key.
    Save::Recipes().SetPurchased(12, true);
    Save::Recipes().SetPurchased(10, true);
    Save::Recipes().SetPurchased(16, true);
    auto* list = engine::GameObject::Create("List")->AddComponent<MakingItemList>();
    list->SetShopData(Shop(1));
    std::vector<int> products;
    for (const auto& item : list->Items()) products.push_back(item.Id());
    EXPECT_EQ(products, (std::vector<int>{6, 5, 8})) << "by recipe number: stew 1, tart 2, jam 4";
    ASSERT_EQ(list->RowCount(), 1);
    // Three products fill one row, which is padded to four with an empty item. A row past the last
    // can be asked for too, and starts with an empty item.
    const auto row = list->RowItems(0);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_TRUE(row[3].IsEmpty());
    EXPECT_TRUE(list->RowItems(1)[0].IsEmpty());

    Save::Recipes().SetPurchased(15, true);
    Save::Recipes().SetPurchased(11, true);  // another shop's
    // Recipe 15 brings the fourth product of shop 1; recipe 11 is bought as well but must not
    // bring a fifth.
    list->SetShopData(Shop(1));
    EXPECT_EQ(list->Items().size(), 4u);
}

TEST_F(SelectionAndRecipesTest, TheRecipeListShowsTheListedOnesUnboughtFirstByIdAndGrowsWithFriendship) {
    auto* list = engine::GameObject::Create("Recipes")->AddComponent<RecipeList>();
    // Recipe 10 has the lowest id, so sorting by id alone would put it first; being bought keeps
    // it last in the three lists below.
    Save::Recipes().SetPurchased(10, true);
    list->SetShop(Shop(1));
    EXPECT_EQ(Ids(list->Recipes()), (std::vector<int>{12, 10}));
    Save::Shops().SetFriendship(1, ShopFriendship(2));
    // Reload keeps the shop and reads the save again: friendship 2 adds recipe 16, and rank 7 then
    // adds 15, each sorted in among the unbought ones.
    list->Reload();
    EXPECT_EQ(Ids(list->Recipes()), (std::vector<int>{12, 16, 10}));
    Save::Store().SetRank(Korvane::Scripts::Scenes::Common::StoreRank(7));
    list->Reload();
    EXPECT_EQ(Ids(list->Recipes()), (std::vector<int>{12, 15, 16, 10})) << "the secret one at the top rank";
}

// Runs a purchase in stages: start it, find the dialog's button, press it, then read the task's
// result and the save. The expected sums rest on recipe 10 costing 300.
class RecipePurchaseTest : public SelectionAndRecipesTest {
protected:
    // Starts buying the recipe; the dialog is left open.
    engine::Task<bool> Start(int recipeId) {
        return RecipePurchase::Purchase(Recipe(recipeId), {}, canvas->transform(), {});
    }
    // Steps 12 frames before looking, to give the dialog time to open. Returns null when there is
    // no dialog or no button of that name, which one test uses to show that nothing was asked. It
    // searches just the first dialog found, so the test with two dialogs gathers its buttons
    // itself.
    CustomButton* DialogButton(const char* name) {
        Step(12);
        auto* dialog = engine().scenes().FindFirstObjectByType<Korvane::Scripts::UI::MessageWindow>();
        if (!dialog) return nullptr;
        for (auto* b : dialog->gameObject()->GetComponentsInChildren<CustomButton>()) {
            if (b->gameObject()->name() == name) return b;
        }
        return nullptr;
    }
    // The frames after the tap let the dialog close and the purchase finish before the task is
    // checked.
    void Press(CustomButton* b) {
        TapAt(ScreenOf(b));
        Step(11);
    }
};

TEST_F(RecipePurchaseTest, BuyingWithExactlyTheMoneyLeavesNone) {
    // Exactly the price: 300 - 300 = 0, so a purchase needs no more than the price itself.
    Save::Store().SetMoney(Money(300));
    auto buying = Start(10);
    CustomButton* action = DialogButton("ActionButton");
    ASSERT_NE(action, nullptr);
    Press(action);
    ASSERT_TRUE(buying.IsCompleted());
    EXPECT_TRUE(buying.GetResult());
    EXPECT_TRUE(Save::Recipes().IsPurchased(10));
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 0);
}

TEST_F(RecipePurchaseTest, MoneySpentWhileTheDialogWasUpBuysNothing) {
    Save::Store().SetMoney(Money(300));
    auto buying = Start(10);
    CustomButton* action = DialogButton("ActionButton");
    ASSERT_NE(action, nullptr);
    // Spent after the dialog opened and before the press. The 299 left don't cover the price of
    // 300, so this passes only if the money is checked again on the answer.
    Save::Store().SubtractMoney(Money(1));
    Press(action);
    ASSERT_TRUE(buying.IsCompleted());
    EXPECT_FALSE(buying.GetResult());
    EXPECT_FALSE(Save::Recipes().IsPurchased(10));
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 299);
}

TEST_F(RecipePurchaseTest, ShortOfMoneyOrAlreadyBoughtAsksNothing) {
    Save::Store().SetMoney(Money(299));
    auto shortOf = Start(10);
    // The task is complete before a single frame has been stepped, so the refusal doesn't wait for
    // an answer.
    ASSERT_TRUE(shortOf.IsCompleted());
    EXPECT_FALSE(shortOf.GetResult());
    EXPECT_EQ(DialogButton("ActionButton"), nullptr);
    Save::Recipes().SetPurchased(12, true);
    auto again = Start(12);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.GetResult());
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 299);
}

// Two taps on one row open two dialogs: answering both buys the recipe once, for its price once.
TEST_F(RecipePurchaseTest, TwoDialogsOfOneRecipeBuyItOnce) {
    // 1000 would pay the price of 300 twice, so lack of money can't stop the second purchase; the
    // recipe being bought already has to.
    Save::Store().SetMoney(Money(1000));
    auto first = Start(10);
    auto second = Start(10);
    Step(12);
    auto dialogs = engine().scenes().FindObjectsByType<Korvane::Scripts::UI::MessageWindow>();
    ASSERT_EQ(dialogs.size(), 2u);
    std::vector<CustomButton*> actions;
    for (auto* dialog : dialogs) {
        for (auto* b : dialog->gameObject()->GetComponentsInChildren<CustomButton>()) {
            if (b->gameObject()->name() == "ActionButton") actions.push_back(b);
        }
    }
    ASSERT_EQ(actions.size(), 2u);
    // The dialogs lie on one another: the same spot answers the top one, then the one below.
    const auto at = ScreenOf(actions[0]);
    // The spot was worked out before the first tap and is reused, since that tap may destroy the
    // button it was taken from.
    TapAt(at);
    Step(11);
    EXPECT_EQ(engine().scenes().FindObjectsByType<Korvane::Scripts::UI::MessageWindow>().size(), 1u);
    TapAt(at);
    Step(11);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    // Either dialog may be the one on top, so the test asks for one true and one false result
    // without saying which.
    EXPECT_NE(first.GetResult(), second.GetResult()) << "one of them buys";
    EXPECT_TRUE(Save::Recipes().IsPurchased(10));
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 700);
}

TEST_F(RecipePurchaseTest, CancellingBuysNothing) {
    // More than the price, so the refusal can come only from the cancel button.
    Save::Store().SetMoney(Money(1000));
    auto buying = Start(10);
    CustomButton* cancel = DialogButton("CancelButton");
    ASSERT_NE(cancel, nullptr);
    Press(cancel);
    ASSERT_TRUE(buying.IsCompleted());
    EXPECT_FALSE(buying.GetResult());
    EXPECT_FALSE(Save::Recipes().IsPurchased(10));
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 1000);
}

} // namespace
