/*
 * Runs story events step by step and checks what they leave behind: the flag set a play returns,
 * the state of the stage and the messages sent. Events are put together from single controls by
 * the two helpers below or loaded by id. A play starts with PlayAsync, moves on while the fixture
 * steps frames or drives it with answers, and is read through the returned task. The two suites
 * differ on overlap: the player refuses a second request, while the event screen queues it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "foundation/MessageSystem.h"
#include "story/EventEndMessage.h"
#include "story/EventStartMessage.h"
#include "story/controls/AddingSelectionItem.h"
#include "story/controls/HidingStandingPicture.h"
#include "story/controls/ShowingMessage.h"
#include "story/controls/ShowingSelection.h"
#include "story/controls/ShowingStandingPicture.h"
#include "story/controls/Waiting.h"
#include "story/player/TalkEvent.h"
#include "story/script/TalkEventCharacterAssetManager.h"
#include "story/script/TalkEventSheets.h"
#include "story/StoryFixture.h"

namespace story_test {
namespace {

using Korvane::Marquet::TalkEventControls::AddingSelectionItem;
using Korvane::Marquet::TalkEventControls::ShowingMessage;
using Korvane::Marquet::TalkEventControls::ShowingSelection;
using Korvane::Marquet::TalkEventControls::Waiting;
using Korvane::Vellicor::TalkEvent;
using Korvane::Vellicor::TalkEventCharacterAssetManager;
using Korvane::Vellicor::TalkEventControls::HidingStandingPicture;
using Korvane::Vellicor::TalkEventControls::ShowingStandingPicture;
using Korvane::Vellicor::TalkEventControls::TalkEventControl;
using FlagSet = TalkEventPlayer::FlagSet;
using Sign = ShowingMessage::Sign;

// With the default empty flag the line has no condition. A flag such as took_a makes it show just
// when that flag is set by the time the line is reached.
std::shared_ptr<TalkEventControl> Message(const std::string& text, const std::string& flag = "") {
    auto control = std::make_shared<ShowingMessage>("", text, nullptr, Sign::None, "");
    control->SetRequiredFlag(flag);
    return control;
}

std::shared_ptr<const TalkEvent> Event(std::vector<std::shared_ptr<TalkEventControl>> controls) {
    TalkEvent::ControlList list(controls.begin(), controls.end());
    return std::make_shared<const TalkEvent>(list);
}

class TalkEventPlayerTest : public StoryFixture {};

// Even with no controls the play is not complete when PlayAsync returns and needs a few frames.
// Its result joins the preset flag met with the look flag female, which the caller did not pass.
TEST_F(TalkEventPlayerTest, AnEmptyEventShowsTheBackScreenAndEndsWithPresetAndLooks) {
    auto play = player()->PlayAsync(Event({}), FlagSet{"met"}, {});
    EXPECT_FALSE(play.IsCompleted());
    EXPECT_TRUE(player()->gameObject()->activeSelf());
    EXPECT_EQ(player()->state(), TalkEventPlayer::State::Playing);
    Step(7);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(play.GetResult(), (FlagSet{"met", "female"}));
    EXPECT_FALSE(player()->gameObject()->activeSelf());
    EXPECT_EQ(player()->state(), TalkEventPlayer::State::Ready);
}

// A five second wait whose flag is not set stands before a half second one. The event is
// unfinished after 30 steps and over after 42, so the first wait was left out without holding up
// the second.
TEST_F(TalkEventPlayerTest, ARequestWhilePlayingIsRefusedAndConditionsAreTestedPerControl) {
    auto waitA = std::make_shared<Waiting>(0.5f);
    auto dropped = std::make_shared<Waiting>(5.f);
    dropped->SetRequiredFlag("never");
    auto first = player()->PlayAsync(Event({dropped, waitA}), {});
    // The refusal completes at once with an empty set, without even its own preset x or the look
    // flag. That tells it apart from an empty event that was really played.
    auto refused = player()->PlayAsync(Event({}), FlagSet{"x"}, {});
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_TRUE(refused.GetResult().empty());
    // The false condition costs no frame: the half second wait alone decides the length.
    Step(30);
    EXPECT_FALSE(first.IsCompleted());
    Step(12);
    ASSERT_TRUE(first.IsCompleted());
}

// The three controls make two batches: the picture alone, then the wait with the hide that joined
// it. A batch lasts as long as its longest control, so the event stays open although the hide is
// done early.
TEST_F(TalkEventPlayerTest, AConcurrentControlJoinsTheBatchBeforeIt) {
    const auto* tiffle = TalkEventCharacterAssetManager::Instance().GetCharacter("ティッフル");
    ASSERT_NE(tiffle, nullptr);
    auto show = std::make_shared<ShowingStandingPicture>(tiffle, "1", true);
    auto longWait = std::make_shared<Waiting>(1.f);
    auto hideAll = std::make_shared<HidingStandingPicture>(nullptr, true);
    // Without this the hide would come after the second of waiting, and the picture would still be
    // counted ten steps later.
    hideAll->SetConcurrent(true);
    auto play = player()->PlayAsync(Event({show, longWait, hideAll}), {});
    ASSERT_TRUE(rt->StepUntil([&] { return player()->StandingPictureManager()->GetDisplayingCount() == 1; }, 30));
    // The hide rides with the wait: the picture goes at once while the wait still runs.
    Step(10);
    EXPECT_EQ(player()->StandingPictureManager()->GetDisplayingCount(), 0);
    Step(40);
    EXPECT_FALSE(play.IsCompleted());
    ASSERT_TRUE(Drive(play));
}

TEST_F(TalkEventPlayerTest, AChoiceSetsTheChosenFlagForLaterLines) {
    auto a = std::make_shared<AddingSelectionItem>("A", "took_a", SelectionScreen::ButtonKind::Positive);
    auto b = std::make_shared<AddingSelectionItem>("B", "took_b", SelectionScreen::ButtonKind::Negative);
    // The two items are gathered first and offered together by ShowingSelection. The conditions of
    // the last two lines are tested when those lines are reached, after the choice, not when the
    // event starts.
    auto play = player()->PlayAsync(
        Event({Message("q"), a, b, std::make_shared<ShowingSelection>(), Message("after a", "took_a"),
               Message("after b", "took_b")}),
        {});
    std::vector<std::string> seen;
    for (int i = 0; i < 2000 && !play.IsCompleted(); ++i) {
        // A waiting line may be recorded on several rounds. The checks below ask just whether a
        // text was seen at all, so repeats do not matter.
        if (window()->IsOpened() && window()->IsWaitToClick()) seen.push_back(window()->messageLabel()->text());
        if (!Drive(play, 1, "", 1)) continue;
    }
    ASSERT_TRUE(play.IsCompleted());
    // Answer 1 is the second item, B, counted from zero: took_b is set, so the line "after b"
    // shows and "after a" is passed over.
    EXPECT_TRUE(play.GetResult().contains("took_b"));
    EXPECT_FALSE(play.GetResult().contains("took_a"));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "after b"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "after a"), seen.end());
}

TEST_F(TalkEventPlayerTest, SkipCountsOnlyOnAWaitingWindowAndDropsTheRest) {
    auto a = std::make_shared<AddingSelectionItem>("A", "took_a", SelectionScreen::ButtonKind::Neutral);
    auto play = player()->PlayAsync(Event({Message("first"), a, std::make_shared<ShowingSelection>(), Message("later")}), {});
    ASSERT_TRUE(rt->StepUntil([&] { return window()->IsOpened(); }, 30));
    // Still typing: no dialog.
    player()->OnSkipButton();
    EXPECT_FALSE(player()->IsSkipDialogOpen());
    ASSERT_TRUE(rt->StepUntil([&] { return window()->IsWaitToClick(); }, 120));
    player()->OnSkipButton();
    ASSERT_TRUE(player()->IsSkipDialogOpen());
    // A press with the dialog already open must not stack a second one: after the single cancel
    // below no dialog may remain.
    player()->OnSkipButton();
    // Cancel leaves the play as it was.
    auto* dialog = player()->gameObject()->GetComponentInChildren<Korvane::Scripts::UI::CanvasMessageWindow>();
    ASSERT_NE(dialog, nullptr);
    Step(10);
    Tap(dialog->cancelButton());
    Step(10);
    EXPECT_FALSE(player()->IsSkipDialogOpen());
    EXPECT_FALSE(play.IsCompleted());
    player()->OnSkipButton();
    dialog = player()->gameObject()->GetComponentInChildren<Korvane::Scripts::UI::CanvasMessageWindow>();
    ASSERT_NE(dialog, nullptr);
    Step(10);
    Tap(dialog->actionButton());
    ASSERT_TRUE(rt->StepUntil([&] { return play.IsCompleted(); }, 120));
    // The skipped flag tells how the event ended. As the sets must be equal, took_a cannot be in
    // it, so the selection was dropped along with the later message.
    EXPECT_EQ(play.GetResult(), (FlagSet{"skipped", "female"}));
    EXPECT_EQ(player()->MessageLog().Units().size(), 1u) << "nothing after the skipped message ran";
}

TEST_F(TalkEventPlayerTest, TheFinishFadesOnlyWithTheStoryBackgroundShown) {
    // Without a game fade loaded the background still goes; the finish then needs no second.
    auto withBg = player()->PlayAsync(Korvane::Marquet::TalkEventPlayer::LoadTalkEvent("shop_1_2"), {});
    ASSERT_TRUE(Drive(withBg));
    EXPECT_FALSE(player()->BgNode()->gameObject()->activeSelf());
    EXPECT_EQ(player()->StandingPictureManager()->GetDisplayingCount(), 0);
    EXPECT_FALSE(window()->IsOpened());
}

TEST_F(TalkEventPlayerTest, CancelLeavesThePlayerReadyAndTheStageCleared) {
    engine::CancellationTokenSource cancel;
    auto play = player()->PlayAsync(std::string("story_1"), cancel.Token());
    ASSERT_TRUE(rt->StepUntil([&] { return window()->IsOpened() && window()->IsWaitToClick(); }, 600));
    cancel.Cancel();
    // The task ends inside Cancel, before another frame runs. The clearing of the stage is checked
    // two steps later.
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), engine::OperationCanceledException);
    Step(2);
    EXPECT_EQ(player()->state(), TalkEventPlayer::State::Ready);
    EXPECT_FALSE(player()->gameObject()->activeSelf());
    EXPECT_EQ(player()->StandingPictureManager()->GetDisplayingCount(), 0);
    EXPECT_FALSE(window()->IsOpened());
    auto again = player()->PlayAsync(Event({}), {});
    Step(7);
    EXPECT_TRUE(again.IsCompleted()) << "a fresh play runs after the cancelled one";
}

TEST_F(TalkEventPlayerTest, AMissingOrBrokenScriptPlaysAsAnEmptyEventAndIsToldOnce) {
    // An id without a script, one with path characters, and one that differs from story_1 just by
    // a trailing space, which is not trimmed away.
    for (const char* id : {"story_99", "../labels", "story_1 "}) {
        auto play = player()->PlayAsync(std::string(id), {});
        Step(7);
        ASSERT_TRUE(play.IsCompleted()) << id;
        EXPECT_EQ(play.GetResult(), FlagSet{"female"});
        const auto errors = rt->TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << id;
        EXPECT_NE(errors[0].find(id), std::string::npos) << errors[0];
    }
}

class EventScreenTest : public StoryFixture {};

TEST_F(EventScreenTest, RequestsWaitTheirTurnAndAreFramedByMessages) {
    std::vector<std::string> events;
    auto start = Korvane::Scripts::Scenes::Main::MessageSystem::Receive<Korvane::Scripts::Scenes::Store::EventStartMessage>()
                     .Subscribe([&](const auto& m) { events.push_back("start " + m.EventId); });
    auto end = Korvane::Scripts::Scenes::Main::MessageSystem::Receive<Korvane::Scripts::Scenes::Store::EventEndMessage>()
                   .Subscribe([&](const auto& m) { events.push_back("end " + m.EventId); });
    auto first = EventScreen::PlayAsync("tutorial_1", {});
    engine::CancellationTokenSource cancel;
    auto dropped = EventScreen::PlayAsync("tutorial_2", cancel.Token());
    auto second = EventScreen::PlayAsync("tutorial_3", {});
    // The first event starts within its call, before any step, while the two behind it have sent
    // nothing yet.
    EXPECT_EQ(events, std::vector<std::string>{"start tutorial_1"});
    // Cancelled while still in the queue, the request gives up after one step, sends neither a
    // start nor an end message and does not hold back the one behind it.
    cancel.Cancel();
    Step();
    ASSERT_TRUE(dropped.IsCompleted());
    EXPECT_THROW(dropped.GetResult(), engine::OperationCanceledException);
    ASSERT_TRUE(Drive(first));
    ASSERT_TRUE(Drive(second));
    EXPECT_EQ(events, (std::vector<std::string>{"start tutorial_1", "end tutorial_1", "start tutorial_3", "end tutorial_3"}));
    // The handlers refer to the local events, which ends with this function.
    start.Dispose();
    end.Dispose();
}

TEST_F(EventScreenTest, WithoutAScreenThePlayFailsNamingTheEvent) {
    // The request now finds no screen. The failure is kept in the returned task and surfaces from
    // GetResult, not from PlayAsync itself.
    engine::DestroyImmediate(screen->gameObject());
    auto play = EventScreen::PlayAsync("story_2", {});
    ASSERT_TRUE(play.IsCompleted());
    try {
        (void)play.GetResult();
        // In GoogleTest's default setup FAIL records the failure and returns instead of throwing,
        // so the catch below does not swallow it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("story_2"), std::string::npos);
    }
}

// Each event of the game, played to its end like a player would, in both languages and looks.
TEST_F(EventScreenTest, EveryEventPlaysToItsEndInBothLanguages) {
    for (bool english : {false, true}) {
        SetEnglish(english);
        for (const std::string& id : Korvane::Vellicor::TalkEventSheets::RequiredIds()) {
            for (int answer : {0, 1}) {
                // With answer 0 the word is the right one in the current language, with answer 1
                // it is a wrong one. In story_1 the first gives knows_comet and motto_smile, the
                // second motto_best without knows_comet.
                const std::string word = answer == 0 ? (english ? "comet" : "彗星") : "x";
                auto play = EventScreen::PlayAsync(id, {});
                ASSERT_TRUE(Drive(play, answer, word)) << id << (english ? " en" : " ja");
                const auto flags = play.GetResult();
                if (id == "story_1") {
                    EXPECT_EQ(flags.contains("knows_comet"), answer == 0) << english;
                    EXPECT_TRUE(flags.contains(answer == 0 ? "motto_smile" : "motto_best"));
                }
                // The text after the check is built when the check fails, so front is not called
                // on an empty list.
                EXPECT_TRUE(rt->errors().empty()) << id << ": " << rt->errors().front();
                EXPECT_EQ(player()->state(), TalkEventPlayer::State::Ready);
            }
        }
    }
}

} // namespace
} // namespace story_test
