/*
 * Checks which story events a shop screen starts and how friendship rises. Showing the shop may
 * start its first event, and closing the making window may start the event for the next level. The
 * fixture listens for the start, end and friendship messages and records them, while PlayOut taps
 * through whatever was started. Played flags and levels are checked after PlayOut, once the events
 * have ended.
 */
#include "town/shop/ShopScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/MessageSystem.h"
#include "story/EventEndMessage.h"
#include "story/EventStartMessage.h"
#include "story/EventDriver.h"
#include "story/StoryTemplates.h"
#include "town/TownFixture.h"
#include "town/shop/FriendshipUpdateMessage.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using Korvane::Scripts::Scenes::Common::ShopFriendship;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Store::EventEndMessage;
using Korvane::Scripts::Scenes::Store::EventStartMessage;
using Korvane::Scripts::Scenes::Store::FriendshipUpdateMessage;
using Korvane::Scripts::Scenes::Town::ShopScreen;

class ShopScreenTest : public town_testing::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        BuildScreen();
        Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
        Korvane::Scripts::Scenes::Common::Event::StoryTemplates::CreateEventScreen(canvas->transform());
        Step();
        // The subscriptions are made before the shop screen exists, so no message it sends can be
        // missed.
        ends = MessageSystem::Receive<EventEndMessage>().Subscribe([this](const EventEndMessage&) { ++ended; });
        events = MessageSystem::Receive<EventStartMessage>().Subscribe(
            [this](const EventStartMessage& m) {
                played.push_back(m.EventId);
                ++started;
            });
        updates = MessageSystem::Receive<FriendshipUpdateMessage>().Subscribe(
            [this](const FriendshipUpdateMessage& m) { updated.push_back(m.ShopId); });
        auto* go = engine::GameObject::Create("ShopScreen");
        talk = engine::GameObject::Create("Talk", go->transform());
        talk->AddComponent<engine::CanvasGroup>();
        screen = go->AddComponent<ShopScreen>();
        // Names the object the screen hides while an event plays; its canvas group lets the test
        // watch it fade back in.
        screen->SetHideWhenEventPlaying({talk});
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are disposed before the base class takes the
        // rest down.
        events.Dispose();
        updates.Dispose();
        ends.Dispose();
        TownFixture::TearDown();
    }
    // Hands over the recorded ids and empties the list, so each check sees the events since the
    // last one. The started counter is left alone, because PlayOut compares it with the ended one.
    std::vector<std::string> TakePlayed() { return std::exchange(played, {}); }
    // Plays every started event to its end like a player.
    void PlayOut() {
        // Ends when the two counters meet, or after 60 * 600 = 36000 rounds, so a stuck event
        // fails the check below and doesn't hang the test. A round in which the driver reports
        // nothing done steps one frame.
        for (int i = 0; i < 60 * 600 && ended < static_cast<int>(started); ++i) {
            if (!story_test::DriveEventOnce([this](const engine::Component* c) { TapAt(ScreenOf(c)); },
                                            [this](int n) { Step(n); }))
                Step();
        }
        ASSERT_EQ(ended, static_cast<int>(started)) << "every event ends";
    }

    ShopScreen* screen = nullptr;
    engine::GameObject* talk = nullptr;
    engine::Disposable events, updates, ends;
    // Running totals for the whole test, not reset between cases: equal totals mean that no event
    // is still playing.
    size_t started = 0;
    int ended = 0;
    std::vector<std::string> played;
    std::vector<int> updated;
};

TEST_F(ShopScreenTest, TheFirstEventPlaysOnceAndBringsBackWhatItHid) {
    screen->Show(Shop(1));
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"shop_1_1"});
    EXPECT_FALSE(Save::Shops().GetFirstEventPlayed(1)) << "set only after the event";
    PlayOut();
    EXPECT_TRUE(Save::Shops().GetFirstEventPlayed(1));
    EXPECT_TRUE(talk->activeSelf());
    // Right after the event the object is active but not yet opaque; 12 frames later it is fully
    // visible.
    EXPECT_LT(talk->GetComponent<engine::CanvasGroup>()->alpha(), 1) << "fades back in";
    Step(12);
    EXPECT_EQ(talk->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    screen->Show(Shop(1));
    EXPECT_TRUE(TakePlayed().empty()) << "the second visit plays nothing";
}

TEST_F(ShopScreenTest, EachCloseRaisesAtMostOneLevelAndTheRankHoldsItBack) {
    struct Close {
        int rank;
        std::vector<std::string> events;
        int level;
    };
    struct Case {
        std::string name;
        int makeCount;
        std::vector<Close> closes;
    };
    // Reaching level n plays event n + 1, since shop_1_1 is the first visit's: level 1 plays
    // shop_1_2. With 250 made, rank 2 holds the level at 1 on the second close, and rank 3 then
    // lets it reach 2.
    const std::vector<Case> cases = {
        {"250 made at rank 2, then rank 3", 250,
         {{2, {"shop_1_2"}, 1}, {2, {}, 1}, {3, {"shop_1_3"}, 2}, {3, {}, 2}}},
        {"700 made at rank 7: four closes, four levels", 700,
         {{7, {"shop_1_2"}, 1}, {7, {"shop_1_3"}, 2}, {7, {"shop_1_4"}, 3}, {7, {"shop_1_5"}, 4}, {7, {}, 4}}},
        {"49 made is not enough", 49, {{7, {}, 0}}},
    };
    // Marks the first event as played, so that Show doesn't start it and shift the counts below.
    Save::Shops().SetFirstEventPlayed(1, true);
    screen->Show(Shop(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Level, make count and update list start afresh for each case; within a case the level
        // carries over from close to close.
        Save::Shops().SetFriendship(1, ShopFriendship(0));
        Save::Shops().SetMakeCount(1, c.makeCount);
        updated.clear();
        int n = 0;
        for (const auto& close : c.closes) {
            SCOPED_TRACE("close " + std::to_string(++n));
            Save::Store().SetRank(StoreRank(close.rank));
            screen->OnMakingWindowClosed();
            // The event has to be played out before the level is read and the next close follows.
            PlayOut();
            EXPECT_EQ(TakePlayed(), close.events);
            EXPECT_EQ(Save::Shops().GetFriendship(1).IntValue(), close.level);
        }
        // One update message is expected for each level gained, and each gain plays one event, so
        // the events are counted: the first case has 1 + 0 + 1 + 0 = 2.
        int raised = 0;
        for (const auto& close : c.closes) raised += static_cast<int>(close.events.size());
        EXPECT_EQ(static_cast<int>(updated.size()), raised);
    }
    // A level past the top, as a transferred save may hold, stays and plays nothing.
    Save::Shops().SetFriendship(1, ShopFriendship(9));
    screen->OnMakingWindowClosed();
    EXPECT_TRUE(TakePlayed().empty());
    EXPECT_EQ(Save::Shops().GetFriendship(1).IntValue(), 9);
}

} // namespace
