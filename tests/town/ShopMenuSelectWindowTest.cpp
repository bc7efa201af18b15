/*
 * Checks a shop's menu: its recipe count and new mark, the start of a making job, and what becomes
 * of a job found in the save. Setup reads the save for one shop, refreshes the label and buttons,
 * and then opens the making window for a finished job or clears one it can't accept. A start
 * reaches the menu as a published message, after the menu has been set up for its shop. The tests
 * take the reported errors and count them, to tell a refusal from silence.
 */
#include "town/shop/ShopMenuSelectWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/rules/ShopFriendship.h"
#include "data/rules/StoreRank.h"
#include "engine/core/GameObject.h"
#include "foundation/MessageSystem.h"
#include "story/TutorialPlayer.h"
#include "town/TownFixture.h"
#include "town/making/MakingStartMessage.h"
#include "town/making/MakingWindow.h"
#include "town/making/MakingWindowTemplate.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using Korvane::Scripts::Scenes::Common::ShopFriendship;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Store::MakingStartMessage;
using Korvane::Scripts::Scenes::Store::MakingWindow;
using Korvane::Scripts::Scenes::Store::MakingWindowTemplate;
using Korvane::Scripts::Scenes::Town::ShopMenuSelectWindow;

class ShopMenuSelectWindowTest : public town_testing::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        BuildScreen();
        // Registered before the menu exists, so the making window can be built whenever the menu
        // opens one.
        MakingWindowTemplate::Register();
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::Making);
        // Enough for both starts sent in the job test: 2 + 5 units of the tart need 14 apples and
        // 7 herbs. The second start is therefore not refused for lack of stock.
        Save::Items().SetStock(9, 50);
        Save::Items().SetStock(2, 50);
        // The screen's root, then two levels down to the menu window.
        root = engine::GameObject::Create("ShopScreen", canvas->transform());
        auto* middle = engine::GameObject::Create("Content", root->transform());
        auto* body = engine::GameObject::Create("Menu", middle->transform());
        auto* go = engine::GameObject::Create("MenuWindow", body->transform());
        // Kept inactive until SetParts has run, so the menu has its buttons and label when it
        // becomes active.
        go->SetActive(false);
        menu = go->AddComponent<ShopMenuSelectWindow>();
        making = engine::GameObject::Create("MakingButton", go->transform())->AddComponent<Korvane::Scripts::UI::CustomButton>();
        help = engine::GameObject::Create("HelpButton", go->transform())->AddComponent<Korvane::Scripts::UI::CustomButton>();
        count = engine::GameObject::Create("Count", go->transform())->AddComponent<engine::Label>();
        fresh = engine::GameObject::Create("New", go->transform());
        menu->SetParts(making, help, count, fresh);
        go->SetActive(true);
        Step();
    }
    // Counts windows below the screen's root only, so one opened elsewhere would show up as
    // missing.
    int OpenWindows() { return static_cast<int>(root->GetComponentsInChildren<MakingWindow>().size()); }

    engine::GameObject* root = nullptr;
    ShopMenuSelectWindow* menu = nullptr;
    Korvane::Scripts::UI::CustomButton* making = nullptr;
    Korvane::Scripts::UI::CustomButton* help = nullptr;
    engine::Label* count = nullptr;
    // Its active state is the new mark: on while a listed recipe is still new.
    engine::GameObject* fresh = nullptr;
};

TEST_F(ShopMenuSelectWindowTest, TheRecipeCountIsBoughtOverListedAndASecretOneCountsAtTheTopRank) {
    struct Case {
        int friendship, rank;
        bool buyFirst;
        std::string label;
        bool newMark;
    };
    const std::vector<Case> cases = {
        {0, 6, false, "0/2", true},
        {2, 6, true, "1/3", true},
        {2, 7, true, "1/4", true},
    };
    // At friendship 0 recipes 10 and 12 are listed and none is bought, hence 0/2. Friendship 2
    // adds 16 and recipe 12 is bought, hence 1/3. Rank 7 adds the secret 15, hence 1/4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Save::Shops().SetFriendship(1, ShopFriendship(c.friendship));
        Save::Store().SetRank(StoreRank(c.rank));
        Save::Recipes().SetPurchased(12, c.buyFirst);
        menu->Setup(Shop(1));
        EXPECT_EQ(count->text(), c.label);
        EXPECT_EQ(fresh->activeSelf(), c.newMark);
    }
    // The last case left these four recipes listed, so the mark goes out only when each of them
    // has lost its new flag.
    for (int id : {10, 12, 15, 16}) Save::Recipes().SetNew(id, false);
    menu->Setup(Shop(1));
    EXPECT_FALSE(fresh->activeSelf()) << "nothing new is left";
}

TEST_F(ShopMenuSelectWindowTest, AStartMakesTheJobAndOpensOneMakingWindowUnderTheScreen) {
    menu->Setup(Shop(1));
    EXPECT_TRUE(making->gameObject()->activeSelf());
    EXPECT_FALSE(help->gameObject()->activeSelf());
    MessageSystem::Publish(MakingStartMessage(Recipe(12), 2));
    // Sent while the first job is running. It must leave the amount, the stock and the number of
    // windows as they are, and report one error.
    MessageSystem::Publish(MakingStartMessage(Recipe(12), 5));
    Step(12);
    EXPECT_EQ(OpenWindows(), 1);
    // Content is already a child of the root, so a second child means that the window hangs
    // directly under it.
    EXPECT_EQ(root->transform()->childCount() > 1, true) << "the window sits under the screen's root";
    EXPECT_EQ(Save::ShopMaking().GetAmount(1), 2) << "the second start changes nothing";
    // Two units at 2 apples each: 50 - 4 = 46. Had the second start gone through as well, 10 more
    // would be gone.
    EXPECT_EQ(Save::Items().GetStock(9), 46);
    EXPECT_EQ(rt->TakeErrors().size(), 1u);
    // With a job running the two buttons have changed places: making is hidden and help is shown.
    EXPECT_FALSE(making->gameObject()->activeSelf());
    EXPECT_TRUE(help->gameObject()->activeSelf());
}

TEST_F(ShopMenuSelectWindowTest, AJobNoRecipeOfTheShopMakesIsClearedOnceAndAFinishedOneOpensTheWindow) {
    Save::ShopMaking().StartMaking(1, 2, 3, engine::TimeSpan::FromSeconds(30));  // herbs: shop 2's product
    menu->Setup(Shop(1));
    EXPECT_FALSE(Save::ShopMaking().IsMaking(1));
    EXPECT_EQ(rt->TakeErrors().size(), 1u);
    // The first Setup removed the job from the save, so this one finds nothing to report.
    menu->Setup(Shop(1));
    EXPECT_TRUE(rt->TakeErrors().empty()) << "reported once";
    EXPECT_EQ(OpenWindows(), 0);

    // A job of zero length is finished as soon as it starts, so Setup finds it ready to deliver.
    Save::ShopMaking().StartMaking(1, 5, 3, engine::TimeSpan::Zero());
    menu->Setup(Shop(1));
    Step(60);
    EXPECT_EQ(Save::Items().GetStock(5), 3) << "the window delivered the finished job";
}

// A transferred save may hold a finished job of no units, or fewer: delivering it would take
// products and make count away, so it is cleared (and reported) before anything opens.
TEST_F(ShopMenuSelectWindowTest, AJobOfLessThanOneUnitIsClearedBeforeItCanBeDelivered) {
    struct Case {
        int amount;
        bool kept;
    };
    // The smallest int is included because it has no positive counterpart in int, so a check that
    // negates the amount would overflow. The amount 1 is the control: the smallest job that is
    // still delivered.
    for (const Case c : std::vector<Case>{{0, false}, {-4, false}, {std::numeric_limits<int>::min(), false}, {1, true}}) {
        // Reset for each case so that results don't add up. Delivering one unit gives 7 + 1 = 8
        // products and a make count of 10 + 1 = 11; delivering -4 would have left 3 and 6.
        Save::Items().SetStock(5, 7);
        Save::Shops().SetMakeCount(1, 10);
        Save::ShopMaking().StartMaking(1, 5, c.amount, engine::TimeSpan::Zero());
        menu->Setup(Shop(1));
        Step(60);
        EXPECT_EQ(rt->TakeErrors().size(), c.kept ? 0u : 1u) << c.amount;
        // Holds for both outcomes, since a delivered job is gone from the save just like a cleared
        // one.
        EXPECT_FALSE(Save::ShopMaking().IsMaking(1)) << c.amount;
        EXPECT_EQ(Save::Items().GetStock(5), c.kept ? 8 : 7) << c.amount;
        EXPECT_EQ(Save::Shops().GetMakeCount(1), c.kept ? 11 : 10) << c.amount;
        // Removes any window this case opened, so that it can't act on the next case's job.
        for (auto* window : engine().scenes().FindObjectsByType<MakingWindow>()) engine::DestroyImmediate(window->gameObject());
        Step();
    }
}

} // namespace
