/*
 * Checks that tutorials are marked as played in the save and run as story events. Play marks the
 * kind first and then starts the event with the matching number, so BattleStart uses flag 5 and
 * tutorial_5. PlayIfNeeded does this just for a kind that is not marked yet. The fixture turns the
 * start and end messages into one list of strings, by which the tests judge what ran and in which
 * order.
 */
#include "story/TutorialPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/Save.h"
#include "engine/core/KeyNotFoundException.h"
#include "engine/task/CancellationToken.h"
#include "foundation/MessageSystem.h"
#include "story/EventEndMessage.h"
#include "story/EventScreen.h"
#include "story/EventStartMessage.h"
#include "story/StoryFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Common::Event::EventScreen;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Store::EventEndMessage;
using Korvane::Scripts::Scenes::Store::EventStartMessage;
using Kind = TutorialPlayer::TutorialKind;
using story_test::StoryFixture;

class TutorialPlayerTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The suffix reads the BattleStart flag at the moment the start message arrives, so the
        // text shows whether marking came before starting. It asks for that one kind whatever
        // event starts: Letter gives a plain "start tutorial_17" although Letter itself is marked
        // by then.
        _start = MessageSystem::Receive<EventStartMessage>().Subscribe([this](const EventStartMessage& m) {
            events.push_back("start " + m.EventId + (TutorialPlayer::IsPlayed(Kind::BattleStart) ? " played" : ""));
        });
        _end = MessageSystem::Receive<EventEndMessage>().Subscribe(
            [this](const EventEndMessage& m) { events.push_back("end " + m.EventId); });
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are released before the rest of it is torn
        // down.
        _start.Dispose();
        _end.Dispose();
        StoryFixture::TearDown();
    }

    std::vector<std::string> events;

private:
    engine::Disposable _start;
    engine::Disposable _end;
};

TEST_F(TutorialPlayerTest, PlayMarksTheKindBeforeItsEventRuns) {
    auto play = TutorialPlayer::PlayIfNeeded(Kind::BattleStart, {});
    EXPECT_TRUE(TutorialPlayer::IsPlayed(Kind::BattleStart)) << "marked while the event runs";
    ASSERT_TRUE(Drive(play));
    EXPECT_TRUE(play.GetResult());
    EXPECT_EQ(events, (std::vector<std::string>{"start tutorial_5 played", "end tutorial_5"}));
    EXPECT_TRUE(TutorialPlayer::IsPlayed(Kind::BattleStart));
    EXPECT_FALSE(TutorialPlayer::IsNotPlayed(Kind::BattleStart));
    EXPECT_TRUE(Save::Tutorials().GetPlayedFlag(5));

    // A marked kind completes at once with false, where the first call gave true.
    auto again = TutorialPlayer::PlayIfNeeded(Kind::BattleStart, {});
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.GetResult());
    EXPECT_EQ(events.size(), 2u) << "a played tutorial shows nothing";
}

TEST_F(TutorialPlayerTest, ACancelledTutorialStillCountsAsPlayed) {
    engine::CancellationTokenSource cancel;
    // Cancelled before the play begins. The kind is still marked and the start message still goes
    // out, so a cancelled tutorial does not come back through PlayIfNeeded.
    cancel.Cancel();
    auto play = TutorialPlayer::Play(Kind::Letter, cancel.Token());
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), engine::OperationCanceledException);
    EXPECT_TRUE(TutorialPlayer::IsPlayed(Kind::Letter));
    EXPECT_EQ(events, std::vector<std::string>{"start tutorial_17"}) << "no end message for a cancelled event";
}

TEST_F(TutorialPlayerTest, DisableTutorialsMarksTheOpeningChainOnly) {
    TutorialPlayer::DisableTutorials();
    // These twelve kinds are marked and the ten below are left alone, so a kind that moves in or
    // out of the opening chain has to change lists here. Marking sends no messages.
    for (Kind kind : {Kind::SelectSellingItem, Kind::TapQuestTab, Kind::TapDungeonButton, Kind::StartQuest,
                      Kind::BattleStart, Kind::BossStart, Kind::QuestWin, Kind::QuestLose, Kind::TapTownTab,
                      Kind::TapShopButton, Kind::TutorialFinish, Kind::Making}) {
        EXPECT_TRUE(TutorialPlayer::IsPlayed(kind)) << static_cast<int>(kind);
    }
    for (Kind kind : {Kind::WaitSellingItem, Kind::TableUpgrade, Kind::Interior, Kind::Badge, Kind::Achievement,
                      Kind::Letter, Kind::ItemBonus, Kind::ChallengeMode, Kind::BonusUpgrade, Kind::ItemOverflow}) {
        EXPECT_TRUE(TutorialPlayer::IsNotPlayed(kind)) << static_cast<int>(kind);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(TutorialPlayerTest, KindsWithoutAFlagAreAnError) {
    EXPECT_THROW(TutorialPlayer::IsPlayed(Kind::None), engine::KeyNotFoundException);
    EXPECT_THROW(TutorialPlayer::SetPlayed(static_cast<Kind>(23)), engine::KeyNotFoundException);
    // Here the call itself returns and the error waits in the task, while IsPlayed and SetPlayed
    // throw directly. The flag is looked up before the event starts, so no message goes out.
    auto play = TutorialPlayer::Play(Kind::None, {});
    EXPECT_THROW(play.GetResult(), engine::KeyNotFoundException);
    EXPECT_TRUE(events.empty());
}

TEST_F(TutorialPlayerTest, AnEventEndsWithItsPresetFlags) {
    auto play = EventScreen::PlayAsync("tutorial_11", {"met_mayor"}, {});
    ASSERT_TRUE(Drive(play));
    // The look flag joins the presets. Without presets, as in the second play, it is the whole
    // result.
    EXPECT_EQ(play.GetResult(), (EventScreen::FlagSet{"met_mayor", "female"}));
    auto plain = EventScreen::PlayAsync("fever_start", {});
    ASSERT_TRUE(Drive(plain));
    EXPECT_EQ(plain.GetResult(), EventScreen::FlagSet{"female"});
    EXPECT_EQ(events, (std::vector<std::string>{"start tutorial_11", "end tutorial_11", "start fever_start", "end fever_start"}));
}

} // namespace
