#include <gtest/gtest.h>

#include <filesystem>

#include "data/rules/Energy.h"
#include "data/rules/Money.h"
#include "data/rules/StoreRank.h"
#include "foundation/ui/MessageWindow.h"
#include "town/TownSceneFixture.h"
#include "town/making/MakingDetailWindow.h"
#include "town/making/MakingItemListCell.h"
#include "town/making/MakingItemSelectWindow.h"
#include "town/making/MakingWindow.h"
#include "town/recipes/RecipeListCell.h"
#include "town/recipes/RecipeListWindow.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Collecting::RecipeListCell;
using Korvane::Scripts::Scenes::Common::Energy;
using Korvane::Scripts::Scenes::Common::Money;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using namespace Korvane::Scripts::Scenes::Store;

// The town played by pointer events only, from the map to a delivered job, a bought recipe and
// the friendship event the job made due.
class TownPlayTest : public town_testing::TownSceneFixture {
protected:
    void SetUp() override {
        TownSceneFixture::SetUp();
        TutorialPlayer::DisableTutorials();
        Save::Store().SetRank(StoreRank(2));
        Save::Store().SetMoney(Money(1000));
        Save::PlayerEnergy().Set(Energy(50));
        Save::Recipes().SetPurchased(1, true);
        Save::Items().SetStock(recipe1Material(), 20);
        // Two more units reach the first friendship level.
        Save::Shops().SetMakeCount(1, 48);
    }
    static int recipe1Material() { return MD::Recipe().GetData(1).GetMaterials().front().first; }
    bool SaveFileExists() { return std::filesystem::exists(rt->dataDir() / "bundle.dat"); }
    // Steps until a component of that type is shown and its window has settled.
    template <class T>
    T* Wait(int frames = 120) {
        T* found = nullptr;
        rt->StepUntil([&] { return (found = Find<T>()) != nullptr; }, frames);
        Step(12);
        return Find<T>();
    }
};

TEST_F(TownPlayTest, FromTheMapToTheProductsARecipeAndAFriendshipEvent) {
    auto* town = ShowTown();
    ASSERT_NE(town, nullptr);
    PlayOutEvents();
    const int item = MD::Recipe().GetData(1).ItemId();
    const int stockBefore = Save::Items().GetStock(item);

    // The shop, through its first event.
    // Two clicks in one frame open one screen.
    const engine::Vector2 at = ScreenOf(ShopButtonOf(1)->button());
    for (bool down : {true, false, true, false}) engine::EventSystem::Current().InjectPointer(at, down);
    Step();
    ASSERT_NE(town->shopScreen(), nullptr);
    EXPECT_EQ(engine().scenes().FindObjectsByType<Korvane::Scripts::Scenes::Town::ShopScreen>().size(), 1u);
    Step(10);
    EXPECT_FALSE(TabBarShown());
    PlayOutEvents();
    EXPECT_TRUE(Save::Shops().GetFirstEventPlayed(1));
    auto* menu = town->shopScreen()->menuWindow();

    // Making: select, decide, one more, start (twice: one job).
    Step(12);
    Tap(menu->makingButton());
    auto* select = Wait<MakingItemSelectWindow>();
    ASSERT_NE(select, nullptr);
    auto* slot = Find<MakingItemListCell>()->buttons().front().get();
    ASSERT_EQ(slot->itemData().Id(), item);
    Tap(slot->button());
    EXPECT_TRUE(slot->selectedFrame()->activeSelf());
    Step(6);
    Tap(slot->button());
    auto* detail = Wait<MakingDetailWindow>();
    ASSERT_NE(detail, nullptr) << (rt->errors().empty() ? "" : rt->errors().front());
    Step(6);
    Tap(detail->amountCounter()->transform()->Find("PlusButton")->GetComponent<Korvane::Scripts::UI::CustomButton>());
    EXPECT_EQ(detail->amountCounter()->Amount(), 2);
    Step(6);
    const engine::Vector2 start = ScreenOf(detail->startButton());
    for (bool down : {true, false, true, false}) engine::EventSystem::Current().InjectPointer(start, down);
    Step();
    EXPECT_TRUE(Save::ShopMaking().IsMaking(1));
    EXPECT_EQ(Save::ShopMaking().GetAmount(1), 2);

    // The making window: ten taps, then the wait.
    auto* making = Wait<MakingWindow>();
    ASSERT_NE(making, nullptr);
    PlayOutEvents();
    EXPECT_FALSE(Find<MakingItemSelectWindow>()) << "a start closes the list";
    const int energy = Save::PlayerEnergy().Get().IntValue();
    for (int i = 0; i < 10 && !making->okButton()->gameObject()->activeSelf(); ++i) {
        Tap(making->tapScreen());
        Step(4);
    }
    EXPECT_LT(Save::PlayerEnergy().Get().IntValue(), energy);
    ASSERT_TRUE(rt->StepUntil([&] { return making->okButton()->gameObject()->activeSelf(); }, 60 * 30));
    Step(30);
    EXPECT_EQ(Save::Items().GetStock(item), stockBefore + 2);
    EXPECT_FALSE(Save::ShopMaking().IsMaking(1));
    EXPECT_FALSE(SaveFileExists());
    Tap(making->okButton());
    EXPECT_TRUE(SaveFileExists()) << "OK writes the save";

    // Its close raises the friendship one level through the shop's event.
    Step(5);
    EXPECT_TRUE(EventRunning());
    PlayOutEvents();
    EXPECT_EQ(Save::Shops().GetFriendship(1).IntValue(), 1);
    EXPECT_EQ(Save::Shops().GetMakeCount(1), 50);

    // The recipe list: buy the first unbought recipe; its row turns over under a fading cover.
    Step(12);
    Tap(menu->recipeButton());
    auto* list = Wait<RecipeListWindow>();
    ASSERT_NE(list, nullptr);
    RecipeListCell* row = Find<RecipeListCell>();
    ASSERT_NE(row, nullptr);
    const auto* recipe = row->recipe();
    ASSERT_FALSE(Save::Recipes().IsPurchased(recipe->Id()));
    Tap(row->button());
    auto* dialog = Wait<Korvane::Scripts::UI::MessageWindow>();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->actionButton());
    Step();
    EXPECT_TRUE(Save::Recipes().IsPurchased(recipe->Id()));
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), 1000 - recipe->Price().IntValue());
    EXPECT_TRUE(row->coverImage()->gameObject()->activeSelf());
    EXPECT_TRUE(row->afterPurchaseNode()->activeSelf());
    Step(65);
    EXPECT_FALSE(row->coverImage()->gameObject()->activeSelf());
    Tap(list->closeButton());
    Step(12);
    EXPECT_EQ(menu->recipeCountLabel()->text(), "2/4") << "bought / listed at friendship 1";

    // Closing the shop brings the tab bar back.
    Tap(menu->closeButton());
    Step(20);
    EXPECT_EQ(town->shopScreen(), nullptr);
    EXPECT_TRUE(TabBarShown());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
