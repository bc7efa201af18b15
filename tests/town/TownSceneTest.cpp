#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rules/Energy.h"
#include "data/rules/StoreRank.h"
#include "foundation/StringExtensions.h"
#include "story/EventScreen.h"
#include "town/TownSceneFixture.h"
#include "town/map/ShopButtonTimeBalloon.h"

namespace {

using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::Energy;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Town::ShopButtonTimeBalloon;
using Korvane::StringExtensions;
using shell_test::SceneLoader;

class TownSceneTest : public town_testing::TownSceneFixture {
protected:
    void SetUp() override {
        TownSceneFixture::SetUp();
        PlayedUpToTheTown();
        TutorialPlayer::SetPlayed(Kind::TapShopButton);
    }
    // "1" for a shown shop button, "-" for none; "N" when it carries the new mark.
    std::string Buttons() {
        std::string s;
        for (int id = 1; id <= 4; ++id) {
            auto* b = ShopButtonOf(id);
            s += !b ? '-' : b->newMark()->activeSelf() ? 'N' : '1';
        }
        return s;
    }
    ShopButtonTimeBalloon* BalloonOf(int shopId) {
        auto* button = ShopButtonOf(shopId);
        return button ? button->gameObject()->GetComponentInChildren<ShopButtonTimeBalloon>(true) : nullptr;
    }
};

// A shop shows from its unlock rank (the town's four shops open at 1, 2, 3 and 5), with its new
// mark until its first event was played; the store rank is read when the town loads.
TEST_F(TownSceneTest, ButtonsFollowTheRankAndMarksTheFirstEvent) {
    struct Case {
        int rank;
        std::vector<int> firstEventPlayed;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{1, {}, "N---"},
                                           {2, {1}, "1N--"},
                                           {4, {2, 3}, "N11-"},
                                           {5, {1, 2, 3, 4}, "1111"},
                                           {7, {4}, "NNN1"}}) {
        Relaunch();
        PlayedUpToTheTown();
        TutorialPlayer::SetPlayed(Kind::TapShopButton);
        Save::Store().SetRank(StoreRank(c.rank));
        for (int id : c.firstEventPlayed) Save::Shops().SetFirstEventPlayed(id, true);
        ShowTown();
        EXPECT_EQ(Buttons(), c.shown) << "rank " << c.rank;
        // A rank reached while the town is shown opens nothing until the next visit.
        Save::Store().SetRank(StoreRank(7));
        Step();
        EXPECT_EQ(Buttons(), c.shown) << "rank " << c.rank;
    }
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// The mark goes with the first tap, before the shop's first event has even ended.
TEST_F(TownSceneTest, TheFirstTapClearsTheNewMark) {
    auto* town = ShowTown();
    auto* button = ShopButtonOf(1);
    ASSERT_TRUE(button->newMark()->activeSelf());
    Tap(button->button());
    EXPECT_FALSE(button->newMark()->activeSelf());
    ASSERT_NE(town->shopScreen(), nullptr);
    EXPECT_FALSE(Save::Shops().GetFirstEventPlayed(1));
}

// The balloon shows while the shop has a job: white while it runs down over time in the town,
// amber with "Done!" once it is ready, hidden after the delivery.
TEST_F(TownSceneTest, TheBalloonFollowsTheJob) {
    Save::Shops().SetFirstEventPlayed(1, true);
    ShowTown();
    ShopButtonTimeBalloon* balloon = BalloonOf(1);
    ASSERT_NE(balloon, nullptr);
    EXPECT_FALSE(balloon->gameObject()->activeSelf()) << "no job";

    const int item = Korvane::Scripts::MasterData::MD::Recipe().GetData(1).ItemId();
    Save::ShopMaking().StartMaking(1, item, 2, engine::TimeSpan::FromSeconds(65));
    Step();
    ASSERT_TRUE(balloon->gameObject()->activeSelf());
    EXPECT_EQ(balloon->timeDisplayer()->timeLabel()->text(), "1:05");
    EXPECT_EQ(balloon->balloonImage()->color(), ShopButtonTimeBalloon::Running);
    Step(60 * 10);
    EXPECT_EQ(balloon->timeDisplayer()->timeLabel()->text(), "0:55") << "the job counts down in the town";

    Step(60 * 56);
    EXPECT_EQ(balloon->timeDisplayer()->timeLabel()->text(), StringExtensions::Localized("ShopMakingTimeDisplayer/Complete"));
    EXPECT_EQ(balloon->balloonImage()->color(), ShopButtonTimeBalloon::Ready);
    Save::ShopMaking().Reset(1);
    Step();
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
}

// Leaving the town moves every pending energy into the player's, past the maximum.
TEST_F(TownSceneTest, LeavingCollectsThePendingEnergyPastTheMaximum) {
    ShowTown();
    const int max = Save::PlayerEnergy().GetMax().IntValue();
    Save::PlayerEnergy().Set(Energy(max));
    Save::SalesHolder().AddEnergy(Energy(30));
    ASSERT_TRUE(SceneLoader::Load(SceneLoader::SceneName::StoreScene));
    ASSERT_TRUE(StepUntilShown("StoreScene", 60));
    EXPECT_EQ(Save::PlayerEnergy().Get().IntValue(), max + 30);
    EXPECT_EQ(Save::SalesHolder().GetCollectableEnergyAmount().IntValue(), 0);
}

class TownFirstVisitTest : public town_testing::TownSceneFixture {
protected:
    void SetUp() override {
        TownSceneFixture::SetUp();
        PlayedUpToTheTown();
    }
};

// The tab bar stays out of sight until the tap-shop tutorial has been played, then comes back.
TEST_F(TownFirstVisitTest, TheTabBarWaitsForTheTutorial) {
    ShowTown();
    EXPECT_TRUE(EventRunning());
    EXPECT_TRUE(TutorialPlayer::IsPlayed(Kind::TapShopButton));
    Step(30);
    EXPECT_FALSE(TabBarShown());
    PlayOutEvents();
    Step(20);
    EXPECT_TRUE(TabBarShown());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// A tutorial that cannot play brings the tab bar back all the same, and says why.
TEST_F(TownFirstVisitTest, TheTabBarComesBackWhenTheTutorialFails) {
    Start("TownScene");
    ASSERT_TRUE(rt->StepUntil([&] { return Find<Korvane::Scripts::Scenes::Common::Event::EventScreen>() != nullptr; }, 30));
    engine::GameObject::DestroyImmediate(Find<Korvane::Scripts::Scenes::Common::Event::EventScreen>()->gameObject());
    ASSERT_TRUE(StepUntilShown("TownScene", 30));
    Step(20);
    EXPECT_TRUE(TabBarShown());
    ASSERT_EQ(rt->errors().size(), 1u);
    EXPECT_NE(rt->errors().front().find("no event screen"), std::string::npos) << rt->errors().front();
}

} // namespace
