/*
 * Runs a modal question from its opening to its answer. OpenAndWait sets the message, awaits the
 * window's opening, then lets the buttons, the caller's token and the dialog's destruction compete
 * for one completion source; the first to reach it decides. EnableAction and DisableAction choose
 * the buttons on show. Awake goes back to OK alone, so EnableAction has a lasting effect only
 * after it.
 */
#include "foundation/ui/DialogWindowBase.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/task/TaskCompletionSource.h"

namespace Korvane::Scripts::UI {

namespace {

void SetShown(CustomButton* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The reference is tested first, so the later calls are not made through an empty one.
bool Gone(const engine::Ref<DialogWindowBase>& self) {
    return !self || !self->IsAlive() || !self->gameObject()->IsAlive();
}

} // namespace

void DialogWindowBase::SetParts(engine::Label* message, CustomButton* ok, CustomButton* cancel, CustomButton* action,
                                engine::Label* actionLabel, engine::Label* cancelLabel) {
    _messageLabel = message;
    _okButton = ok;
    _cancelButton = cancel;
    _actionButton = action;
    _actionButtonLabel = actionLabel;
    _cancelButtonLabel = cancelLabel;
}

void DialogWindowBase::Awake() {
    _windowController = GetComponent<WindowController>();
    DisableAction();
}

void DialogWindowBase::EnableAction(const std::string& actionText, const std::string& cancelText) {
    if (_actionButtonLabel) _actionButtonLabel->SetText(actionText);
    if (_cancelButtonLabel) _cancelButtonLabel->SetText(cancelText);
    SetShown(_okButton.get(), false);
    SetShown(_cancelButton.get(), true);
    SetShown(_actionButton.get(), true);
}

void DialogWindowBase::DisableAction() {
    SetShown(_okButton.get(), true);
    SetShown(_cancelButton.get(), false);
    SetShown(_actionButton.get(), false);
}

// Static, with a checked reference, because the dialog can be destroyed while the coroutine is
// suspended; test Gone after each co_await before touching `self`. The message and token are taken
// by value so that they live in the coroutine's frame.
engine::Task<int> DialogWindowBase::OpenAndWait(engine::Ref<DialogWindowBase> self, std::string message,
                                                engine::CancellationToken token) {
    if (Gone(self)) throw engine::OperationCanceledException();
    if (self->_messageLabel) self->_messageLabel->SetText(message);
    engine::Ref<WindowController> controller = self->_windowController;
    if (controller) co_await controller->OpenAsync(token);
    if (Gone(self)) throw engine::OperationCanceledException();

    engine::TaskCompletionSource<int> chosen;
    engine::CompositeDisposable clicks;
    const CustomButton* buttons[] = {self->_okButton.get(), self->_cancelButton.get(), self->_actionButton.get()};
    // The index is the answer itself and must match DialogWindow::Result: a click on buttons[2]
    // yields 2, Action. Reordering the array means changing that enum too.
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->OnClickAsObservable().Subscribe([chosen, i](engine::Unit) mutable { chosen.TrySetResult(i); }).AddTo(clicks);
    }
    // The Try forms let late arrivals lose quietly: if the dialog is destroyed just after a click,
    // the click's answer stands.
    engine::CancellationRegistration byCaller = token.Register([chosen]() mutable { chosen.TrySetCanceled(); });
    engine::CancellationRegistration byDestroy =
        self->GetCancellationTokenOnDestroy().Register([chosen]() mutable { chosen.TrySetCanceled(); });

    bool cancelled = false;
    int result = 0;
    try {
        result = co_await chosen.Task();
    } catch (const engine::OperationCanceledException&) {
        // Only noted here, so that both endings pass through the same disposal of subscriptions
        // and registrations below.
        cancelled = true;
    }
    clicks.Dispose();
    byCaller.Dispose();
    byDestroy.Dispose();
    if (cancelled) {
        // Nobody can answer it any more: it must not stay on screen, modal.
        if (!Gone(self)) engine::Destroy(self->gameObject());
        throw engine::OperationCanceledException();
    }
    if (controller && !Gone(self)) controller->CloseAsync(token).Forget();
    co_return result;
}

} // namespace Korvane::Scripts::UI
