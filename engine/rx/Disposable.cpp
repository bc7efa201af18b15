/*
 * Ends subscriptions and ties them to owners. Handles share one core, whose first Dispose runs the
 * action and then the unbind steps; binding to an object hooks both ways, so whichever ends first
 * releases the other.
 */
#include "engine/rx/Disposable.h"

#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"

namespace engine {

namespace detail {

// Stamp 0 is below every running delivery's number, so StillCalled is false for it.
uint64_t DeliveryClock::EndStamp() { return Object::IsFreeing() ? 0 : t_started; }

void DisposableCore::Dispose() {
  if (_disposed) return;
  // Set before any callback, so a nested Dispose returns at once and steps added meanwhile run
  // immediately instead of being stored.
  _disposed = true;
  _endedAt = DeliveryClock::EndStamp();
  auto action = std::move(_action);
  _action = nullptr;
  auto unbinds = std::move(_unbinds);
  _unbinds.clear();
  if (action) action();
  for (auto& u : unbinds) u();
}

void DisposableCore::SetAction(std::function<void()> action) {
  if (_disposed) {
    if (action) action();
    return;
  }
  _action = std::move(action);
}

void DisposableCore::AddUnbind(std::function<void()> unbind) {
  if (_disposed) {
    if (unbind) unbind();
    return;
  }
  _unbinds.push_back(std::move(unbind));
}

}  // namespace detail

Disposable Disposable::Create(std::function<void()> onDispose) {
  return Disposable(std::make_shared<detail::DisposableCore>(std::move(onDispose)));
}

Disposable Disposable::AddTo(Object* owner) {
  if (!_core) return {};
  if (owner && !_core->IsDisposed()) {
    auto core = _core;
    uint64_t id = owner->AddOnDestroy(Object::LifetimeKind::Subscription, [core] { core->Dispose(); });
    if (id != 0) {
      core->AddUnbind([handle = owner->Handle(), id] {
        // The target is looked up through the handle at disposal, and a null one is skipped.
        if (Object* o = handle->target) o->RemoveOnDestroy(id);
      });
    }
  }
  return Disposable(_core);
}

Disposable Disposable::AddTo(CompositeDisposable& composite) {
  if (!_core) return {};
  composite.Add(Disposable(_core));
  return Disposable(_core);
}

}  // namespace engine
