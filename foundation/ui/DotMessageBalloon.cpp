/*
 * Plays one line in a reusable balloon: activate, grow from nothing, hold, shrink, deactivate, all
 * in a single coroutine. The reference is checked again after the waits because the balloon can be
 * destroyed during any of them.
 */
#include "foundation/ui/DotMessageBalloon.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

// A cancelled token completes the tween and the routine goes on, as a finished tween would.
engine::Task<> AwaitOrComplete(engine::TweenHandle tween, engine::CancellationToken token) {
    // Swallowing the exception hides the cancellation from the caller, which must look at the
    // token itself. ShowRoutine meets it in the hold after the pop, and in an explicit check after
    // the shrink.
    try {
        co_await engine::AwaitTween(tween, token, engine::TweenCancelBehaviour::Complete);
    } catch (const engine::OperationCanceledException&) {
    }
}

} // namespace

void DotMessageBalloon::UpdateLabel(const std::string& message) {
    if (_messageLabel) _messageLabel->SetText(message);
}

engine::Task<> DotMessageBalloon::ShowAsync(std::string message, engine::CancellationToken token) {
    return ShowRoutine(this, std::move(message), std::move(token));
}

engine::Task<> DotMessageBalloon::ShowRoutine(engine::Ref<DotMessageBalloon> self, std::string message,
                                              engine::CancellationToken token) {
    if (!self) throw engine::OperationCanceledException();
    self->Activate();
    self->UpdateLabel(message);
    engine::Transform* t = self->transform();
    // A show cancelled in its hold leaves the scale at 1, so the pop needs this reset to start
    // from nothing.
    t->SetLocalScale({0, 0, 0});
    co_await AwaitOrComplete(engine::DOScale(t, 1.f, PopDuration).SetEase(engine::Ease::OutBack).SetLink(self->gameObject()),
                             token);
    co_await engine::Delay(HoldDuration, engine::TimeKind::Scaled, token);
    if (!self) throw engine::OperationCanceledException();
    co_await AwaitOrComplete(
        engine::DOScale(self->transform(), 0.f, ShrinkDuration).SetEase(engine::Ease::Linear).SetLink(self->gameObject()),
        token);
    // A cancellation during the shrink surfaces here, and Deactivate is then skipped.
    token.ThrowIfCancellationRequested();
    if (self) self->Deactivate();
}

} // namespace Korvane::Scripts::Scenes::Common
