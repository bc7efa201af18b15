/*
 * Checks the pieces a talk event puts on its stage: the message window, standing pictures, word
 * entry, choices, screen shake and emotion signs. The fixture shows the player first; the tests
 * then call a piece directly and step the engine frame by frame, so durations are asserted as
 * frame counts at 60 frames a second. Several checks follow a call with no step between, which
 * shows that the effect is immediate, so adding a step there would weaken them. Tasks are often
 * dropped with Forget, since stepping frames is what moves them on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "story/controls/ShakingScreen.h"
#include "story/script/TalkEventCharacterAssetManager.h"
#include "story/stage/EmotionSign.h"
#include "story/stage/TalkStandingPictureManager.h"
#include "story/StoryFixture.h"

namespace story_test {
namespace {

using Korvane::Scripts::Scenes::Common::Event::EmotionSign;
using Korvane::Vellicor::TalkEventCharacter;
using Korvane::Vellicor::TalkEventCharacterAssetManager;
using Korvane::Vellicor::TalkStandingPictureManager;

class StageTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The stage's parts are made when the player first shows.
        player()->gameObject()->SetActive(true);
        Step();
    }
    const TalkEventCharacter* Character(const char* name) {
        return TalkEventCharacterAssetManager::Instance().GetCharacter(name);
    }
    // Frames from now until `pred` holds.
    template <class P>
    int FramesUntil(P pred, int max = 600) {
        // The predicate is tested before a frame runs, so a condition that already holds gives 0.
        // After `max` steps without success the result is -1, which lies outside the tolerance of
        // the frame counts compared in these tests and so fails them.
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            Step();
        }
        return -1;
    }
};

TEST_F(StageTest, TheRevealTakesCountTimesTheCharacterTimeAtTwiceTheFrameTime) {
    // 100 characters at speed 1 need 1.6 s of progress time, which is 0.8 s or 48 frames; speed 2
    // halves that to 24. Ten characters at speed 10 need 0.016 s, about half a frame, so one whole
    // frame is counted.
    struct Case {
        int characters;
        float speed;
        int frames;  // after ShowMessage, at 60 frames a second
    };
    // 0.05 s start (3 frames), then count x 0.016 / speed of progress time at 2 x frame time.
    const std::vector<Case> cases{{100, 1, 3 + 48}, {100, 2, 3 + 24}, {0, 1, 3}, {10, 10, 3 + 1}};
    window()->Open();
    Step(5);
    ASSERT_TRUE(window()->IsOpened());
    for (const Case& c : cases) {
        window()->ShowMessage(std::string(c.characters, 'a'), c.speed);
        // Even the empty message goes through the start delay, so the window is not waiting yet.
        EXPECT_FALSE(window()->IsWaitToClick());
        const int frames = FramesUntil([&] { return window()->IsWaitToClick(); });
        EXPECT_NEAR(frames, c.frames, 1) << c.characters << " at " << c.speed;
        EXPECT_EQ(window()->messageLabel()->visibleCharacterCount(), c.characters);
    }
    // A press while typing reports the state and hurries nothing.
    std::vector<TalkWindow::State> clicks;
    auto sub = window()->OnClick().Subscribe([&](TalkWindow::State s) { clicks.push_back(s); });
    window()->ShowMessage(std::string(100, 'b'), 1);
    Step(10);
    // Ten frames plus the two of the tap leave about nine frames of typing after the delay. That
    // is 0.3 s of progress time, or some 18 of the 100 characters.
    Tap(window()->clickArea());
    EXPECT_EQ(clicks, std::vector<TalkWindow::State>{TalkWindow::State::ProgressingMessage});
    EXPECT_LT(window()->messageLabel()->visibleCharacterCount(), 100);
    // The callback refers to the local `clicks`, so it must be detached before that vector goes
    // away.
    sub.Dispose();
    // Shown at once for a speed of 0.
    window()->ShowMessage("now", 0);
    // No frame has run since the call, so a speed of 0 skips the start delay as well as the
    // typing.
    EXPECT_TRUE(window()->IsWaitToClick());
}

TEST_F(StageTest, OpenOnAnOpenWindowSignalsAtOnceAndCloseOnAClosedOneDoesNothing) {
    int opened = 0, closed = 0;
    auto a = window()->OnOpen().Subscribe([&](const engine::Unit&) { ++opened; });
    auto b = window()->OnClose().Subscribe([&](const engine::Unit&) { ++closed; });
    window()->Close();
    EXPECT_EQ(closed, 0);
    window()->Open();
    // Opening takes some frames, so the signal has not come yet. On the open window further down,
    // the count rises with no frame in between.
    EXPECT_EQ(opened, 0);
    Step(5);
    EXPECT_EQ(opened, 1);
    window()->Open();
    EXPECT_EQ(opened, 2);
    window()->Close();
    Step(5);
    EXPECT_EQ(closed, 1);
    // A finished close also switches the window's object off.
    EXPECT_FALSE(window()->gameObject()->activeSelf());
    a.Dispose();
    b.Dispose();
}

TEST_F(StageTest, PicturesStandCentreThenSideBySideAndShareASlotPerGroup) {
    TalkStandingPictureManager* stage = player()->StandingPictureManager();
    const float center = stage->PositionX(TalkStandingPictureManager::StandPosition::Center);
    const float left = stage->PositionX(TalkStandingPictureManager::StandPosition::Left);
    const float right = stage->PositionX(TalkStandingPictureManager::StandPosition::Right);
    // Looks the unit up afresh at each call, since the indexes shift when a picture leaves the
    // stage.
    const auto x = [&](int unit) { return stage->DisplayingPictures()[unit].Picture->transform()->localPosition().x; };

    stage->ShowAsync(Character("ティッフル"), "1").Forget();
    stage->UpdatePositionsAsync().Forget();
    Step(15);
    EXPECT_FLOAT_EQ(x(0), center);
    stage->ShowAsync(Character("ベラミー町長"), "").Forget();
    EXPECT_FLOAT_EQ(x(1), center) << "a newcomer fades in at the centre";
    stage->UpdatePositionsAsync().Forget();
    Step(15);
    EXPECT_FLOAT_EQ(x(0), left);
    EXPECT_FLOAT_EQ(x(1), right);
    // The same group swaps its face in place.
    stage->ShowAsync(Character("ティッフル"), "2").Forget();
    // The swap is visible before any frame runs, and the group keeps index 0 instead of joining at
    // the end.
    EXPECT_EQ(stage->GetDisplayingCount(), 2);
    EXPECT_EQ(stage->DisplayingPictures()[0].Picture->baseImage()->sprite()->name(), "story_tiffle_2");
    // An unknown face keeps the current one; hiding someone not on stage does nothing.
    stage->ChangeEmotion(Character("ティッフル"), "9");
    EXPECT_EQ(stage->DisplayingPictures()[0].Picture->baseImage()->sprite()->name(), "story_tiffle_2");
    stage->HideAsync(Character("ブラム"), true).Forget();
    EXPECT_EQ(stage->GetDisplayingCount(), 2);
    // A third with both objects taken: the oldest goes at once.
    stage->ShowAsync(Character("ブラム"), "1").Forget();
    // The stage held ティッフル at 0 and ベラミー町長 at 1. Dropping the first moves the second to 0, and the
    // newcomer lands at 1.
    EXPECT_EQ(stage->GetDisplayingCount(), 2);
    EXPECT_EQ(stage->DisplayingPictures()[1].Picture->EventCharacter()->Name(), "ブラム");
    stage->HideAsync(Character("ベラミー町長"), true).Forget();
    stage->UpdatePositionsAsync().Forget();
    Step(15);
    EXPECT_FLOAT_EQ(x(0), center) << "the one left returns to the middle";
    stage->HideAllAsync(false).Forget();
    EXPECT_EQ(stage->GetDisplayingCount(), 0);
    // Walks the picture objects themselves, because the displaying list is empty by now and a loop
    // over it would check nothing.
    for (const auto& picture : stage->StandPictures()) EXPECT_FALSE(picture->gameObject()->activeSelf());
}

TEST_F(StageTest, WordEntryRefusesWholeTextsThatBreakTheLimitAndDecidesOnce) {
    auto* input = TextInputWindow::Create(player()->transform());
    std::vector<std::string> decided;
    input->Setup("title", 7, [&](const std::string& w) { decided.push_back(w); });
    auto open = input->Open();
    Step(10);
    struct Case {
        std::string typed, kept;
    };
    // The rows share one field and run in order, so a refused text leaves what the row before
    // kept. "abcdefgh" has 8 characters against a limit of 7, and "ab\ncd" is refused for its line
    // break although it is short. An emoji counts as two: three make 6 and fit, four make 8 and
    // are refused.
    const std::vector<Case> cases{{"彗星", "彗星"}, {"abcdefg", "abcdefg"}, {"abcdefgh", "abcdefg"},
                                  {"ab\ncd", "abcdefg"}, {"", ""}, {"😀😀😀", "😀😀😀"}, {"😀😀😀😀", "😀😀😀"}};
    for (const Case& c : cases) {
        input->inputField()->SetText(c.typed);
        EXPECT_EQ(input->CurrentText(), c.kept) << c.typed;
        EXPECT_EQ(input->inputField()->text(), c.kept) << c.typed;
    }
    EXPECT_EQ(input->captionLabel()->text(), "(※7文字以内)");
    // The window is destroyed during the loop or the wait after it; this reference turns false
    // then, while the raw `input` would dangle.
    engine::Ref<TextInputWindow> alive(input);
    // Taken before the loop, because the button may be gone by the second press.
    const engine::Vector2 at = ScreenOf(input->decideButton());
    for (int i = 0; i < 2; ++i) {
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        // Decides directly on top of the release just injected, so the click and the call compete
        // for the same decision.
        if (alive) alive->Decide();
        Step();
    }
    Step(20);
    EXPECT_FALSE(alive) << "the window is gone once it has closed";
    // One entry despite all the presses, holding the last accepted text and not the refused one.
    EXPECT_EQ(decided, std::vector<std::string>{"😀😀😀"});
    EXPECT_TRUE(open.IsCompleted());
}

TEST_F(StageTest, ChoicesPopInTurnAndTakeOneAnswer) {
    auto* selection = SelectionScreen::Create(player()->transform());
    std::vector<int> chosen;
    // `i` is copied into each callback because the callbacks run long after the loop has moved on.
    for (int i = 0; i < 4; ++i) selection->AddSelectionItem(std::to_string(i), [&chosen, i] { chosen.push_back(i); });
    bool hid = false;
    auto sub = selection->OnHid().Subscribe([&](const engine::Unit&) { hid = true; });
    selection->Show();
    // Twelve frames are 0.2 s, so the fourth button has had just 0.05 s of its own pop.
    Step(12);
    const auto& buttons = selection->Buttons();
    EXPECT_GT(buttons[0]->transform()->localScale().x, 0.9f);
    EXPECT_LT(buttons[3]->transform()->localScale().x, 0.9f) << "the fourth starts 0.15 s after the first";
    Step(20);
    Tap(buttons[2].get());
    // This second tap falls in the time between the first tap and its answer, and must not add or
    // replace one.
    Tap(buttons[1].get());
    EXPECT_TRUE(chosen.empty()) << "the answer runs after the flash and shrink";
    Step(40);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_TRUE(hid);
    EXPECT_THROW(SelectionScreen::Create(player()->transform())
                     ->AddSelectionItem(static_cast<SelectionScreen::ButtonKind>(3), "x", [] {}),
                 std::out_of_range);
    sub.Dispose();
}

TEST_F(StageTest, TheScreenShakeIsStartedAndNotWaitedFor) {
    Korvane::Marquet::TalkEventControls::ShakingScreen shake;
    engine::Transform* stage = player()->ScreenShaker()->transform();
    const float y = stage->localPosition().y;
    auto done = shake.Do(*player());
    // The task is complete before a frame has run, although the movement checked below has yet to
    // happen.
    EXPECT_TRUE(done.IsCompleted());
    Step(3);
    EXPECT_NE(stage->localPosition().y, y);
    Step(20);
    EXPECT_FLOAT_EQ(stage->localPosition().y, y);
}

TEST_F(StageTest, SignsLastTheirSequenceAndRestartFromTheStoredPlace) {
    engine::GameObject* go = engine::GameObject::Create("Sign", player()->transform());
    go->AddComponent<engine::RectTransform>();
    engine::GameObject* imageGo = engine::GameObject::Create("Image", go->transform());
    imageGo->AddComponent<engine::RectTransform>();
    auto* image = imageGo->AddComponent<engine::Image>();
    // A place other than the origin, so that returning to the stored place differs from a reset to
    // zero.
    imageGo->transform()->SetLocalPosition({5, 7, 0});
    // The object stays off until the image is set, so the sign does not become active without one.
    go->SetActive(false);
    auto* sign = go->AddComponent<EmotionSign>();
    sign->SetImage(image);
    go->SetActive(true);
    struct Case {
        EmotionSign::Kind kind;
        int frames;
    };
    for (const Case& c : std::vector<Case>{{EmotionSign::Kind::Angry, 54},
                                           {EmotionSign::Kind::Laugh, 69},
                                           {EmotionSign::Kind::Shock, 54},
                                           {EmotionSign::Kind::Sweat, 72}}) {
        sign->Show(c.kind);
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(image->sprite()->name(), EmotionSign::GetImageName(c.kind));
        // The sign switches its own object off when its sequence ends, which is what marks the
        // length: 54 frames are 0.9 s and 72 are 1.2 s.
        const int frames = FramesUntil([&] { return !go->activeSelf(); });
        EXPECT_NEAR(frames, c.frames, 2) << static_cast<int>(c.kind);
    }
    sign->Show(EmotionSign::Kind::Sweat);
    // Well inside the 72 frames of this sign, so the next call interrupts a running sequence.
    Step(20);
    sign->Show(EmotionSign::Kind::Sweat);
    EXPECT_FLOAT_EQ(imageGo->transform()->localPosition().y, 7) << "back at its place before it moves again";
    sign->Show(EmotionSign::Kind::None);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_THROW(sign->Show(static_cast<EmotionSign::Kind>(5)), std::out_of_range);
}

} // namespace
} // namespace story_test
