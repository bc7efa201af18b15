/*
 * Presses, holds and taps buttons with a simulated pointer and clock, then checks the events
 * raised and the button's scale, colour and raycast state. A press gives "down"; an early release
 * gives "up" and a click, while a longer hold gives one long press followed by repeats and no
 * click at the end. Clicks also pass a minimum gap that holds across buttons and outlives them, so
 * tests let time pass between taps meant to count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Image.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/UiKitFixture.h"

namespace {

using Korvane::Scripts::UI::CustomButton;
using uikit_test::UiKitFixture;

// Every stream of a button, written down in order with the frame it came in.
struct ButtonLog {
    std::vector<std::string> events;
    int clicks = 0, longPresses = 0, repeats = 0;

    // The handlers keep this log's address and end with the button, not with the log. A log must
    // therefore not be moved, and its button should get no more input once the log is gone.
    explicit ButtonLog(CustomButton* b) {
        b->OnPointerDownAsObservable().Subscribe([this](engine::Unit) { events.push_back("down"); }).AddTo(b);
        b->OnPointerUpAsObservable().Subscribe([this](engine::Unit) { events.push_back("up"); }).AddTo(b);
        b->OnClickAsObservable().Subscribe([this](engine::Unit) {
            events.push_back("click");
            ++clicks;
        }).AddTo(b);
        b->OnLongPressAsObservable().Subscribe([this](engine::Unit) {
            events.push_back("long");
            ++longPresses;
        }).AddTo(b);
        // The long press itself does not come through this stream; the first entry here is one
        // interval later.
        b->OnLongPressingAsObservable().Subscribe([this](engine::Unit) {
            events.push_back("repeat");
            ++repeats;
        }).AddTo(b);
    }
};

class CustomButtonTest : public UiKitFixture {};

TEST_F(CustomButtonTest, HoldsOfDifferentLengthsGiveClicksOrLongPressesWithRepeats) {
    struct Case {
        double hold;
        bool clickWhileRepeating;
        std::vector<std::string> events;
    };
    // A hold of 0.95 s gives the long press at 0.5 s and repeats at 0.6, 0.7, 0.8 and 0.9. With
    // repeat clicks on, each repeat is followed by a click, but the long press and the release
    // still give none.
    const Case cases[] = {
        {0.4, false, {"down", "up", "click"}},
        {0.95, false, {"down", "long", "repeat", "repeat", "repeat", "repeat", "up"}},
        {0.95, true, {"down", "long", "repeat", "click", "repeat", "click", "repeat", "click", "repeat", "click", "up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold << (c.clickWhileRepeating ? " with repeat clicks" : ""));
        CustomButton* button = MakeButton({0, 0});
        button->SetInvokeClickWhenLongPressing(c.clickWhileRepeating);
        Step();
        ButtonLog log(button);
        Hold(button, c.hold);
        Step(30);
        EXPECT_EQ(log.events, c.events);
        engine::Destroy(button->gameObject());
        Step(10);
    }
}

TEST_F(CustomButtonTest, LongPressComesAtHalfASecondAndRepeatsEveryTenthOnGameTime) {
    CustomButton* button = MakeButton({0, 0});
    Step();
    ButtonLog log(button);
    const engine::Vector2 at = ScreenOf(button);
    Press(at);
    Step();
    // Read after the step that handles the press, so the times below count from the frame in which
    // the button saw it.
    const double pressed = engine().time();
    std::vector<double> times;
    // Both streams write to one list: the first entry is the long press and the later ones are
    // repeats.
    button->OnLongPressAsObservable().Subscribe([&](engine::Unit) { times.push_back(engine().time() - pressed); }).AddTo(button);
    button->OnLongPressingAsObservable().Subscribe([&](engine::Unit) { times.push_back(engine().time() - pressed); }).AddTo(button);
    // Twice as fast: the same hold lasts half as long in real frames.
    engine().SetTimeScale(2);
    // 22 frames at double speed are 22 * 2 / 60, about 0.73 s of game time: past the repeat at 0.7
    // and short of 0.8. In real time it is only 0.37 s, too short for a long press at all.
    Step(22);
    Release(at);
    Step();
    ASSERT_EQ(times.size(), 3u);
    // Each frame is 1/30 s of game time here, so 0.5, 0.6 and 0.7 s fall on frames 15, 18 and 21.
    // That allows the narrow tolerance.
    EXPECT_NEAR(times[0], 0.5, 1e-3);
    EXPECT_NEAR(times[1], 0.6, 1e-3);
    EXPECT_NEAR(times[2], 0.7, 1e-3);
}

// Taps on two buttons at given moments (seconds since the first tap's release), the wall clock
// possibly set back before a tap: which taps count.
TEST_F(CustomButtonTest, ClicksCloserThanFiftyMillisecondsToTheLastCountedOneAreDroppedAcrossButtons) {
    struct Tap {
        int button;
        double after;  // seconds after the previous tap's release
        bool clockBack = false;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        std::vector<int> counted;  // clicks per button
    };
    // In the third row the last tap is 0.04 s after a dropped one but 0.08 s after the counted
    // one, so it counts; a dropped tap must not restart the gap. In the fourth the elapsed time
    // comes out at about minus an hour, which must not be taken for a tap that came too soon.
    const Case cases[] = {
        {"two buttons 0.03 s apart", {{0, 0}, {1, 0.03}}, {1, 0}},
        {"0.05 s is dropped, 0.06 after the counted one counts", {{0, 0}, {1, 0.05}, {1, 0.01}}, {1, 1}},
        {"0.04 then 0.04: the second counts from the first counted click", {{0, 0}, {0, 0.04}, {0, 0.04}}, {2, 0}},
        {"the device clock set back an hour", {{0, 0}, {1, 0.1, true}, {0, 0.1}}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomButton* buttons[] = {MakeButton({-200, 0}), MakeButton({200, 0})};
        // The last case of the previous row must not leak into this one.
        Step(1, 1.0);
        int counts[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            buttons[i]->OnClickAsObservable().Subscribe([&counts, i](engine::Unit) { ++counts[i]; }).AddTo(buttons[i]);
        for (const Tap& tap : c.taps) {
            // Moves only the wall clock; the steps go on advancing game time as before.
            if (tap.clockBack) clock().SetUtcNow(clock().UtcNow() - engine::TimeSpan::FromHours(1));
            const engine::Vector2 at = ScreenOf(buttons[tap.button]);
            Press(at);
            // The press frame and the release frame together take `after`.
            Step(1, tap.after > 0 ? tap.after / 2 : 1.0 / 60.0);
            Release(at);
            // Half of `after` goes to each frame, 0.015 s and 0.015 s for 0.03, so this release
            // follows the previous one by exactly that time. The first tap has no predecessor and
            // takes two ordinary frames.
            Step(1, tap.after > 0 ? tap.after / 2 : 1.0 / 60.0);
        }
        EXPECT_EQ(counts[0], c.counted[0]);
        EXPECT_EQ(counts[1], c.counted[1]);
        for (CustomButton* b : buttons) engine::Destroy(b->gameObject());
        Step();
    }
}

TEST_F(CustomButtonTest, TwoTapsInOneFrameCountOnce) {
    CustomButton* a = MakeButton({-200, 0});
    CustomButton* b = MakeButton({200, 0});
    Step();
    ButtonLog logA(a), logB(b);
    const engine::Vector2 pa = ScreenOf(a), pb = ScreenOf(b);
    // All four pointer events are queued before a single step, so the two clicks have no time at
    // all between them.
    Press(pa);
    Release(pa);
    Press(pb);
    Release(pb);
    Step();
    EXPECT_EQ(logA.clicks, 1);
    EXPECT_EQ(logB.clicks, 0);
    // Only the click is held back; the second button still reports being pressed and released.
    EXPECT_EQ(logB.events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(CustomButtonTest, LongPressReleasedOutsideGivesNoClickAndTheNextTapClicks) {
    CustomButton* button = MakeButton({0, 0});
    Step();
    ButtonLog log(button);
    const engine::Vector2 at = ScreenOf(button);
    Press(at);
    // 40 frames are about 0.67 s, past the long press at 0.5 s.
    Step(40);
    Release(at + engine::Vector2{0, 300});
    Step();
    EXPECT_EQ(log.longPresses, 1);
    EXPECT_EQ(log.clicks, 0);
    Step();
    // The release came outside the button, yet it must still clear the long-press state, or this
    // tap would give no click.
    Tap(button);
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(CustomButtonTest, PressShrinksToNinetyFivePercentOfTheBaseScaleAndTintsWhenAsked) {
    CustomButton* button = MakeButton({0, 0}, {200, 100}, nullptr, {2, 2, 1});
    button->SetChangeColorOnPressed(true);
    button->SetPressedColor(engine::Color(0.8f, 0.7f, 0.6f, 1));
    Step();
    engine::Image* image = button->image();
    const engine::Vector2 at = ScreenOf(button);
    Press(at);
    Step(5);
    // 2 * 0.95 = 1.9 here and 1 * 0.95 = 0.95 for z below. The shrink is relative to the button's
    // own scale, so a button scaled to 2 does not jump to 0.95.
    EXPECT_NEAR(button->transform()->localScale().x, 1.9f, 1e-4);
    EXPECT_NEAR(button->transform()->localScale().z, 0.95f, 1e-4);
    EXPECT_EQ(image->color(), engine::Color(0.8f, 0.7f, 0.6f, 1));
    Release(at);
    Step(5);
    EXPECT_NEAR(button->transform()->localScale().x, 2.0f, 1e-4);
    EXPECT_EQ(image->color(), engine::Color::white());
}

TEST_F(CustomButtonTest, DisabledButtonIsGreyRaisesNothingAndLetsTheTapThrough) {
    // Made first and in the same place, so the other button lies on top and takes the pointer as
    // long as it is enabled.
    CustomButton* behind = MakeButton({0, 0});
    CustomButton* front = MakeButton({0, 0});
    Step();
    ButtonLog logBehind(behind), logFront(front);
    front->SetEnabled(false);
    EXPECT_FALSE(front->IsEnabled());
    EXPECT_EQ(front->image()->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // Aimed at the front button, but while that is disabled the hold reaches the one behind, and
    // 0.8 s is enough for its long press.
    Hold(front, 0.8);
    Step(10);
    EXPECT_TRUE(logFront.events.empty());
    EXPECT_EQ(logBehind.longPresses, 1);

    front->SetEnabled(true);
    EXPECT_EQ(front->image()->color(), engine::Color::white());
    Step(30);
    Tap(front);
    EXPECT_EQ(logFront.clicks, 1);
}

TEST_F(CustomButtonTest, DisableDuringAHoldEndsIt) {
    struct Case {
        const char* name;
        double disableAt;
        int longPresses;
    };
    // Before the long press: it never comes. After it: the repeats stop.
    const Case cases[] = {{"before the long press", 0.3, 0}, {"while repeating", 0.65, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomButton* button = MakeButton({0, 0});
        Step();
        ButtonLog log(button);
        const engine::Vector2 at = ScreenOf(button);
        Press(at);
        // 0.3 s becomes 18 frames and 0.65 s becomes 39, the latter between the repeats due at 0.6
        // and 0.7 s.
        Step(static_cast<int>(c.disableAt * 60));
        // Noted right before disabling, so that any repeat coming afterwards shows up as a
        // difference.
        const int repeatsBefore = log.repeats;
        button->Disable();
        // No step in between: disabling puts the scale back at once and does not wait for an
        // animation.
        EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{1, 1, 1}));
        Step(30);
        Release(at);
        Step();
        EXPECT_EQ(log.longPresses, c.longPresses);
        EXPECT_EQ(log.repeats, repeatsBefore);
        EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{1, 1, 1}));

        // Enabled again, it is at rest: the next tap is an ordinary click.
        button->Enable();
        Step(10);
        Tap(button);
        // The total for the whole case, so it also shows that the release while disabled gave no
        // click.
        EXPECT_EQ(log.clicks, 1);
        engine::Destroy(button->gameObject());
        Step();
    }
}

TEST_F(CustomButtonTest, EnableOnANeverActiveButtonInitialisesItOnceOnly) {
    engine::GameObject* holder = engine::GameObject::Create("Holder", canvas->transform());
    // With an inactive parent the button does not become active when it is made, so Disable and
    // Enable below are the first calls to reach it.
    holder->SetActive(false);
    CustomButton* button = MakeButton({0, 0}, {200, 100}, holder->transform());
    // Set before the first Disable, because that call records the scale the press effect works
    // from.
    button->transform()->SetLocalScale({3, 3, 1});
    button->Disable();
    EXPECT_FALSE(button->image()->raycastTarget());
    button->Enable();
    EXPECT_TRUE(button->image()->raycastTarget());
    holder->SetActive(true);
    Step();
    ButtonLog log(button);
    // Bound twice, every reaction would run twice: two repeat timers per long press.
    Hold(button, 0.75);
    EXPECT_EQ(log.longPresses, 1);
    // Repeats at 0.6 and 0.7 s within the 0.75 s hold; a second timer would make it four.
    EXPECT_EQ(log.repeats, 2);
    // The base scale was taken at the first Disable.
    const engine::Vector2 at = ScreenOf(button);
    Press(at);
    Step(5);
    // 3 * 0.95 = 2.85, which shows that the recorded base was 3.
    EXPECT_NEAR(button->transform()->localScale().x, 2.85f, 1e-4);
    Release(at);
    Step(5);
}

TEST_F(CustomButtonTest, ButtonDestroyedInItsOwnClickHandlerIsQuietlyGone) {
    CustomButton* button = MakeButton({0, 0});
    Step();
    // Becomes empty once the button is destroyed, which a plain pointer could not show.
    engine::Ref<CustomButton> ref = button;
    int clicks = 0;
    button->OnClickAsObservable().Subscribe([&](engine::Unit) {
        ++clicks;
        engine::Destroy(ref->gameObject());
    }).AddTo(button);
    Tap(button);
    Step(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ref);
    // Turns every error the engine logged along the way into a test failure, so work done on the
    // destroyed button would not go unnoticed.
    for (auto& e : rt->errors()) ADD_FAILURE() << e;
}

TEST_F(CustomButtonTest, ACopyOfATemplateButtonBindsItsOwnReactions) {
    // Built outside the scene and used only as a source for the copy, which is the one that gets
    // input.
    auto templateRoot = engine::GameObject::CreateDetached("Template");
    templateRoot->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    templateRoot->AddComponent<engine::Image>();
    templateRoot->AddComponent<CustomButton>()->SetLongPressTime(0.2f);
    auto* copy = engine::Instantiate(*templateRoot->GetComponent<CustomButton>(), canvas->transform(), false);
    Step();
    ButtonLog log(copy);
    // With the copied time of 0.2 s the long press comes at 0.2 and one repeat at 0.3. At the
    // usual 0.5 s this hold would be a plain click.
    Hold(copy, 0.35);
    EXPECT_EQ(log.longPresses, 1);
    EXPECT_EQ(log.repeats, 1);
    // The copy must refer to its own image and not still point at the template's.
    EXPECT_EQ(copy->image(), copy->GetComponent<engine::Image>());
}

} // namespace
