/*
 * Drives a window through opening, closing, background taps and interruption, and checks its
 * events, sounds, position and fade. MakeWindow builds the object tree and keeps the dim and body
 * for the checks, and Record logs the window's events by name, so one vector comparison covers
 * both which events fired and their order. Record has to run before Open, because willOpen fires
 * inside that call. Time moves only through Step, so a check right after Open or Close sees what
 * the call did at once, before any tween frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/WindowController.h"
#include "foundation/ui/UiKitFixture.h"

namespace {

using Korvane::Scripts::UI::WindowController;
using uikit_test::UiKitFixture;

class WindowControllerTest : public UiKitFixture {
protected:
    // A dim at 40 % behind a 400 x 300 body whose resting place is y = 50.
    WindowController* MakeWindow(bool openSe = true, bool closeSe = true) {
        engine::GameObject* root = engine::GameObject::Create("Window", canvas->transform());
        auto* rootRt = root->AddComponent<engine::RectTransform>();
        rootRt->SetAnchorMin({0, 0});
        rootRt->SetAnchorMax({1, 1});
        rootRt->SetSizeDelta({0, 0});
        engine::GameObject* dimGo = engine::GameObject::Create("Dim", root->transform());
        auto* dimRt = dimGo->AddComponent<engine::RectTransform>();
        dimRt->SetAnchorMin({0, 0});
        dimRt->SetAnchorMax({1, 1});
        dimRt->SetSizeDelta({0, 0});
        dim = dimGo->AddComponent<engine::Image>();
        dim->SetColor(engine::Color(0, 0, 0, 0.4f));
        engine::GameObject* bodyGo = engine::GameObject::Create("Body", root->transform());
        auto* bodyRt = bodyGo->AddComponent<engine::RectTransform>();
        bodyRt->SetSizeDelta({400, 300});
        bodyRt->SetAnchoredPosition({0, 50});
        bodyGo->AddComponent<engine::Image>();
        body = bodyGo;
        // The root stays inactive until the controller has its dim, body and sound flags, so it
        // never becomes active half set up.
        root->SetActive(false);
        auto* controller = root->AddComponent<WindowController>();
        controller->SetBackgroundImage(dim);
        controller->SetWindow(bodyGo);
        controller->SetPlayOpenSe(openSe);
        controller->SetPlayCloseSe(closeSe);
        root->SetActive(true);
        return controller;
    }
    // The callbacks write to the fixture's vector, and AddTo ties each subscription to the window.
    void Record(WindowController* w) {
        w->OnWillOpenAsObservable().Subscribe([this](engine::Unit) { events.push_back("willOpen"); }).AddTo(w);
        w->OnDidOpenAsObservable().Subscribe([this](engine::Unit) { events.push_back("didOpen"); }).AddTo(w);
        w->OnWillCloseAsObservable().Subscribe([this](engine::Unit) { events.push_back("willClose"); }).AddTo(w);
        w->OnDidCloseAsObservable().Subscribe([this](engine::Unit) { events.push_back("didClose"); }).AddTo(w);
        w->OnBackgroundClickAsObservable().Subscribe([this](engine::Unit) { events.push_back("background"); }).AddTo(w);
    }
    float BodyY() const { return body->transform()->localPosition().y; }
    // MakeWindow adds no CanvasGroup to the body, so this relies on one having been put there by
    // the time it is read.
    float BodyAlpha() const { return body->GetComponent<engine::CanvasGroup>()->alpha(); }

    // Both point into the window built last and must not be used once that window is destroyed.
    engine::Image* dim = nullptr;
    engine::GameObject* body = nullptr;
    std::vector<std::string> events;
};

TEST_F(WindowControllerTest, CreatedWindowIsInvisibleAndOpensBySlidingUpOverATenthOfASecond) {
    WindowController* w = MakeWindow();
    Record(w);
    EXPECT_EQ(BodyAlpha(), 0);
    EXPECT_FALSE(w->IsOpened());

    w->Open();
    EXPECT_EQ(events, (std::vector<std::string>{"willOpen"}));
    EXPECT_EQ(Effects(), (std::vector<std::string>{"org_se_ok@0.35"}));
    // The slide starts 100 below the resting place: 50 - 100 = -50.
    EXPECT_FLOAT_EQ(BodyY(), -50);
    EXPECT_EQ(dim->color().a, 0);
    // Three of the six frames in 0.1 s: about half-way, so the bounds on height and alpha are
    // loose and do not fix the easing curve.
    Step(3);
    EXPECT_FALSE(w->IsOpened());
    EXPECT_GT(BodyY(), -50);
    EXPECT_LT(BodyY(), 50);
    EXPECT_GT(BodyAlpha(), 0.3f);
    EXPECT_LT(BodyAlpha(), 0.7f);
    // Seven frames in all, one more than the 0.1 s needs, so rounding in the summed steps cannot
    // leave the slide unfinished.
    Step(4);
    EXPECT_TRUE(w->IsOpened());
    EXPECT_EQ(events, (std::vector<std::string>{"willOpen", "didOpen"}));
    EXPECT_FLOAT_EQ(BodyY(), 50);
    EXPECT_FLOAT_EQ(BodyAlpha(), 1);
    // The dim ends at the template's level, not opaque.
    EXPECT_FLOAT_EQ(dim->color().a, 0.4f);
}

TEST_F(WindowControllerTest, CloseWorksOnlyOnAnOpenWindowAndDestroysIt) {
    WindowController* w = MakeWindow();
    Record(w);
    engine::Ref<WindowController> ref = w;
    w->Open();
    Step(2);
    w->Close();  // still opening: ignored
    Step(10);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(w->IsOpened());
    // Drops the open sound, so that Effects below holds only what Close played.
    audio().Clear();

    // The height is taken inside the callback because the body is gone by the time Step returns.
    // It reads -150, which is 200 below the resting place.
    float closedAt = 0;
    w->OnDidCloseAsObservable().Subscribe([&](engine::Unit) { closedAt = BodyY(); }).AddTo(w);
    w->Close();
    w->Close();  // the first already began: ignored
    EXPECT_FALSE(w->IsOpened());
    EXPECT_EQ(Effects(), (std::vector<std::string>{"org_se_cancel@0.20"}));
    EXPECT_EQ(events, (std::vector<std::string>{"willOpen", "didOpen", "willClose"}));
    // The instant drop is done on the next tween update; the window goes at the end of that frame.
    Step();
    EXPECT_EQ(events.back(), "didClose");
    EXPECT_FLOAT_EQ(closedAt, -150);
    EXPECT_FALSE(ref);
}

TEST_F(WindowControllerTest, OpeningAnOpenWindowReplaysTheOpen) {
    WindowController* w = MakeWindow();
    Record(w);
    w->Open();
    Step(10);
    w->Open();
    // Passes if either the opened flag or the height has left its final state; the test does not
    // say which must change first.
    EXPECT_FALSE(w->IsOpened() && BodyY() == 50);
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"willOpen", "didOpen", "willOpen", "didOpen"}));
}

// With both flags off the four events still arrive in the usual order, so listeners do not depend
// on the sounds.
TEST_F(WindowControllerTest, SoundFlagsSilenceOpenAndCloseButNotTheEvents) {
    WindowController* w = MakeWindow(false, false);
    Record(w);
    w->Open();
    Step(10);
    w->Close();
    Step(3);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"willOpen", "didOpen", "willClose", "didClose"}));
}

TEST_F(WindowControllerTest, TapOnTheDimOnlyTellsTheWindow) {
    WindowController* w = MakeWindow();
    Record(w);
    w->Open();
    Step(10);
    // Forgets the open events, so that the log holds only what the taps cause.
    events.clear();
    // The body stands in front of the dim's centre and takes that tap.
    Tap(dim);
    EXPECT_TRUE(events.empty());
    // Far below the body the dim takes it.
    const engine::Vector2 below = ScreenOf(dim) - engine::Vector2{0, 250};
    // The body is 300 high around y = 50 and so spans -100 to 200, which covers the dim's centre
    // at 0. A point 250 below that centre clears its lower edge.
    Press(below);
    Step();
    Release(below);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"background"}));
    EXPECT_TRUE(w->IsOpened());
}

TEST_F(WindowControllerTest, ACancelledTokenCutsTheSlideAndTheWindowStillOpens) {
    WindowController* w = MakeWindow();
    Record(w);
    engine::CancellationTokenSource cts;
    engine::Task<> open = w->OpenAsync(cts.Token());
    Step(2);
    const float cutAt = BodyY();
    cts.Cancel();
    // No Step comes between Cancel and this check: the open finishes inside the Cancel call, and
    // GetResult must not throw.
    EXPECT_TRUE(open.IsCompleted());
    open.GetResult();
    EXPECT_TRUE(w->IsOpened());
    EXPECT_EQ(events, (std::vector<std::string>{"willOpen", "didOpen"}));
    // Ten more frames would show a slide still running; the body stays where it was cut and does
    // not jump to 50.
    Step(10);
    EXPECT_FLOAT_EQ(BodyY(), cutAt);
}

// Unlike a cancelled token, which still ends in an opened window, destruction makes the task throw
// and didOpen never fires. The cancellation reaches only the holder of the task, so the runtime's
// error list stays empty.
TEST_F(WindowControllerTest, WindowDestroyedWhileOpeningEndsTheOpenWithACancellation) {
    WindowController* w = MakeWindow();
    Record(w);
    engine::Task<> open = w->OpenAsync();
    Step(2);
    engine::Destroy(w->gameObject());
    Step(10);
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_THROW(open.GetResult(), engine::OperationCanceledException);
    EXPECT_EQ(events, (std::vector<std::string>{"willOpen"}));
    EXPECT_TRUE(rt->errors().empty());
}

} // namespace
