/*
 * Opens message dialogs and checks how the waiting caller is answered: by a tapped button, by a
 * cancelled token or by the dialog's destruction. Opening creates the dialog at once and returns a
 * task, so a test can look the dialog up in the scene, step until it is open, tap, and read the
 * result. The task completes before the dialog has finished closing, and taps during the opening
 * are ignored, which is why ten frames usually pass before the first tap. The last test checks the
 * shared button and message texts in two languages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/l10n/Localization.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "foundation/ui/UiKitFixture.h"

namespace {

using Korvane::Scripts::Scenes::Common::SystemText;
using Korvane::Scripts::UI::CanvasMessageWindow;
using Korvane::Scripts::UI::CustomButton;
using Korvane::Scripts::UI::MessageWindow;
using uikit_test::UiKitFixture;
using Result = MessageWindow::Result;

// What the caller sees right after its await: the answer, and whether the dialog was still there.
struct AfterAwait {
    // Stays empty until an answer arrives, which keeps "not answered yet" apart from every real
    // result.
    std::optional<Result> result;
    bool dialogPresent = false;
    bool cancelled = false;
};

// The caller does not wait for this coroutine, so `out` must outlive it. Message and token are
// taken by value because they have to last across the suspension.
engine::Task<> AskOk(AfterAwait* out, std::string message, engine::CancellationToken token) {
    try {
        out->result = co_await MessageWindow::Open(std::move(message), nullptr, token);
        // Runs as soon as the await resumes, so it records whether the dialog still existed at the
        // moment of the answer.
        out->dialogPresent = engine::Engine::Current().scenes().FindFirstObjectByType<MessageWindow>() != nullptr;
    } catch (const engine::OperationCanceledException&) {
        // Reached both when the token is cancelled and when the dialog is destroyed from outside.
        out->cancelled = true;
    }
}

class DialogTest : public UiKitFixture {
protected:
    // Gives null when no dialog is up. With several open it may return any of them, so a test with
    // two must tell them apart itself.
    MessageWindow* Shown() { return engine().scenes().FindFirstObjectByType<MessageWindow>(); }
};

TEST_F(DialogTest, OkDialogAnswersOkAndTheCallerGoesOnWhileItDropsAway) {
    AfterAwait after;
    // Runs up to its first wait inside this call, so the dialog already exists on the next line
    // without a step.
    AskOk(&after, "Hello", {}).Forget();
    MessageWindow* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    engine::Ref<MessageWindow> ref = dialog;
    // With no parent it sits under the active scene's first root object, seen by the main camera.
    EXPECT_EQ(dialog->transform()->parent(), engine().scenes().GetActiveScene()->GetRootGameObjects().front()->transform());
    EXPECT_EQ(dialog->GetComponent<engine::Canvas>()->worldCamera(), camera);
    EXPECT_EQ(dialog->messageLabel()->text(), "Hello");
    EXPECT_TRUE(dialog->okButton()->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->cancelButton()->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->actionButton()->gameObject()->activeSelf());

    // A tap while it opens is not an answer.
    Step();
    // One frame in, the opening is still under way, so this tap must be lost and not kept for
    // later.
    Tap(dialog->okButton());
    EXPECT_FALSE(after.result);
    Step(10);
    ASSERT_TRUE(dialog->windowController()->IsOpened());
    audio().Clear();
    Tap(dialog->okButton());
    ASSERT_TRUE(after.result);
    EXPECT_EQ(*after.result, Result::Ok);
    EXPECT_TRUE(after.dialogPresent);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"org_se_cancel@0.20"}));
    Step(3);
    // Still present when the answer came, gone three frames later.
    EXPECT_FALSE(ref);
}

TEST_F(DialogTest, ActionDialogAnswersWithTheButtonTapped) {
    struct Case {
        bool tapAction;
        Result expected;
    };
    for (const Case& c : {Case{true, Result::Action}, Case{false, Result::Cancel}}) {
        SCOPED_TRACE(c.tapAction ? "action" : "cancel");
        // The task is kept and not awaited, so the test can look at its state between steps.
        engine::Task<Result> ask = MessageWindow::Open("Buy it?", SystemText::Purchase(), SystemText::Cancel(), nullptr, {});
        MessageWindow* dialog = Shown();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->okButton()->gameObject()->activeSelf());
        EXPECT_EQ(dialog->actionButton()->GetComponentInChildren<engine::Label>()->text(), SystemText::Purchase());
        EXPECT_EQ(dialog->cancelButton()->GetComponentInChildren<engine::Label>()->text(), SystemText::Cancel());
        Step(10);
        // The dim answers nothing.
        const engine::Vector2 dimPoint = ScreenOf(dialog) - engine::Vector2{0, 300};
        Press(dimPoint);
        Step();
        Release(dimPoint);
        Step();
        EXPECT_FALSE(ask.IsCompleted());
        Tap(c.tapAction ? dialog->actionButton() : dialog->cancelButton());
        ASSERT_TRUE(ask.IsCompleted());
        EXPECT_EQ(ask.GetResult(), c.expected);
        Step(5);
        // The dialog must be gone before the next round, or Shown() could return this one instead
        // of the new one.
        EXPECT_EQ(Shown(), nullptr);
    }
}

TEST_F(DialogTest, CancelledDialogIsTakenDownSilentlyAndTheCallerIsTold) {
    struct Case {
        const char* name;
        int cancelAfterFrames;
    };
    // While it opens and while it waits for a button.
    for (const Case& c : {Case{"opening", 2}, Case{"waiting", 12}}) {
        SCOPED_TRACE(c.name);
        engine::CancellationTokenSource cts;
        AfterAwait after;
        AskOk(&after, "Going?", cts.Token()).Forget();
        engine::Ref<MessageWindow> ref = Shown();
        Step(c.cancelAfterFrames);
        // Drops the sounds made so far, so that the check below covers the cancellation only.
        audio().Clear();
        cts.Cancel();
        // One frame is enough: a cancelled dialog goes at once, without the closing animation.
        Step();
        EXPECT_TRUE(after.cancelled);
        EXPECT_FALSE(ref);
        EXPECT_TRUE(Effects().empty());
    }
}

TEST_F(DialogTest, DialogDestroyedByItsScreenEndsTheWaitWithACancellation) {
    AfterAwait after;
    AskOk(&after, "Bye", {}).Forget();
    Step(10);
    // No token is involved here. If the destruction did not end the wait, the caller would stay
    // suspended for good.
    engine::Destroy(Shown()->gameObject());
    Step();
    EXPECT_TRUE(after.cancelled);
    for (auto& e : rt->errors()) ADD_FAILURE() << e;
}

TEST_F(DialogTest, TwoDialogsOpenAtOnceEachAwaitTheirOwnButtons) {
    engine::Task<Result> first = MessageWindow::Open("First", nullptr, {});
    // Looked up while only one dialog exists, so it is certainly the first.
    MessageWindow* firstDialog = Shown();
    engine::Task<Result> second = MessageWindow::Open("Second", "Yes", "No", nullptr, {});
    MessageWindow* secondDialog = nullptr;
    // Goes through all dialogs, since a single lookup could return either of the two.
    for (MessageWindow* w : engine().scenes().FindObjectsByType<MessageWindow>())
        if (w != firstDialog) secondDialog = w;
    ASSERT_NE(secondDialog, nullptr);
    Step(10);
    Tap(secondDialog->actionButton());
    EXPECT_EQ(second.GetResult(), Result::Action);
    // An answer to one dialog must not complete the other's task.
    EXPECT_FALSE(first.IsCompleted());
    // Gives the second dialog time to close before the first one is tapped.
    Step(10);
    Tap(firstDialog->okButton());
    EXPECT_EQ(first.GetResult(), Result::Ok);
}

TEST_F(DialogTest, CanvasDialogLivesInsideTheCallersCanvas) {
    engine::Task<CanvasMessageWindow::Result> ask =
        CanvasMessageWindow::Open("Stop?", "Stop", "Keep going", canvas->transform(), {});
    auto* dialog = engine().scenes().FindFirstObjectByType<CanvasMessageWindow>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->parent(), canvas->transform());
    // It has no canvas of its own and is drawn by the caller's, unlike MessageWindow, which brings
    // one along.
    EXPECT_EQ(dialog->GetComponent<engine::Canvas>(), nullptr);
    Step(10);
    Tap(dialog->actionButton());
    EXPECT_EQ(ask.GetResult(), CanvasMessageWindow::Result::Action);
}

TEST_F(DialogTest, SystemTextsFollowTheLanguage) {
    struct Case {
        const char* language;
        std::string cancel, ok, notEnoughMoney, purchase;
    };
    const Case cases[] = {
        {"Japanese", "キャンセル", "OK", "お金が足りません。", "購入する"},
        {"English", "Cancel", "OK", "You don't have enough money.", "Buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language applies to the whole engine, and the same calls must give new texts after
        // the switch. A text kept from the Japanese round would fail in the English one.
        ASSERT_TRUE(engine::L10n().SetCurrentLanguage(c.language));
        EXPECT_EQ(SystemText::Cancel(), c.cancel);
        EXPECT_EQ(SystemText::OK(), c.ok);
        EXPECT_EQ(SystemText::NotEnoughMoney(), c.notEnoughMoney);
        EXPECT_EQ(SystemText::Purchase(), c.purchase);
    }
}

} // namespace
