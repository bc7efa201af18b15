/*
 * Ends a task when a tween ends or a token is cancelled. The tween's end listener and the token's
 * callback share one Wait. The first to settle its completion source decides the outcome.
 */
#include "engine/tween/AwaitTween.h"

#include <memory>

#include "engine/task/TaskCompletionSource.h"

namespace engine {

namespace {
struct Wait {
  TaskCompletionSource<> done;
  CancellationRegistration registration;
  std::weak_ptr<detail::TweenCore> tween;
  uint64_t listener = 0;
};

void Stop(detail::TweenCore& tween, TweenCancelBehaviour onCancel) {
  tween.Kill(onCancel == TweenCancelBehaviour::Complete);
}
}  // namespace

Task<> AwaitTween(const TweenHandle& tween, CancellationToken token, TweenCancelBehaviour onCancel) {
  auto core = tween.Lock();
  if (token.IsCancellationRequested()) {
    if (core && core->IsActive()) Stop(*core, onCancel);
    TaskCompletionSource<> cancelled;
    cancelled.TrySetCanceled();
    return cancelled.Task();
  }
  if (!core || !core->IsActive() || core->IsComplete()) return CompletedTask();

  // The tween keeps the wait alive until it ends; the token only looks it up.
  auto wait = std::make_shared<Wait>();
  wait->tween = core;
  wait->listener = core->AddEndListener([wait] {
    // Comes first because TrySetResult resumes the awaiting task inside the call, and that task
    // may cancel the token.
    wait->registration.Dispose();
    wait->done.TrySetResult();
  });
  if (token.CanBeCanceled()) {
    wait->registration = token.Register([weak = std::weak_ptr<Wait>(wait), onCancel] {
      // Holds the wait through the callback, since removing the listener may drop the reference
      // the tween held.
      auto w = weak.lock();
      if (!w) return;
      if (auto t = w->tween.lock()) {
        t->RemoveEndListener(w->listener);  // what follows must not count as a normal end
        Stop(*t, onCancel);
      }
      // Last, so the awaiting task resumes with the tween already stopped.
      w->done.TrySetCanceled();
    });
  }
  return wait->done.Task();
}

}  // namespace engine
