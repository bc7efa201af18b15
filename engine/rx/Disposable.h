#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;
class CompositeDisposable;

namespace detail {
// One subscription's end: the action runs once, then the unbind steps (what AddTo hooked up).
class DisposableCore {
 public:
  DisposableCore() = default;
  explicit DisposableCore(std::function<void()> action) : _action(std::move(action)) {}
  DisposableCore(const DisposableCore&) = delete;
  DisposableCore& operator=(const DisposableCore&) = delete;

  bool IsDisposed() const { return _disposed; }
  void Dispose();
  // Runs at once when already disposed.
  void SetAction(std::function<void()> action);
  void AddUnbind(std::function<void()> unbind);

 private:
  std::function<void()> _action;
  std::vector<std::function<void()>> _unbinds;
  bool _disposed = false;
};
}  // namespace detail

// A handle to a subscription (or anything else that ends). Move-only, and dropping it does NOT end
// the subscription: a stream subscribed without keeping the handle keeps delivering, as game code
// expects. End it with Dispose(), or bind it to an owner with AddTo(component) or AddTo(composite).
// AddTo returns another handle to the same subscription, so it can still be ended early.
class Disposable {
 public:
  Disposable() = default;  // nothing to end
  explicit Disposable(std::shared_ptr<detail::DisposableCore> core) : _core(std::move(core)) {}
  static Disposable Create(std::function<void()> onDispose);

  Disposable(Disposable&&) noexcept = default;
  Disposable& operator=(Disposable&&) noexcept = default;
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable() = default;

  void Dispose() {
    if (_core) _core->Dispose();
  }
  bool IsDisposed() const { return !_core || _core->IsDisposed(); }

  // Ends with `owner`'s destruction (not its deactivation). Disposing earlier removes the hook from
  // the owner, so finished subscriptions do not pile up on long-lived objects.
  Disposable AddTo(Object* owner);
  Disposable AddTo(Object& owner) { return AddTo(&owner); }
  Disposable AddTo(CompositeDisposable& composite);

  const std::shared_ptr<detail::DisposableCore>& Core() const { return _core; }

 private:
  std::shared_ptr<detail::DisposableCore> _core;
};

}  // namespace engine
