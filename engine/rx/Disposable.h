#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;
class CompositeDisposable;

namespace detail {

// Deliveries of a stream are numbered as they start. Every subscriber present when a delivery
// starts is called by it, so a subscription that ends during a delivery (an earlier handler
// disposed it) is still called by that delivery and by the ones around it, never by a later one.
// One ended while objects are being freed is not called again at all: it may belong to them.
class DeliveryClock {
 public:
  // Spans one delivery.
  class Scope {
   public:
    Scope() : _outer(t_current) { t_current = ++t_started; }
    ~Scope() { t_current = _outer; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    uint64_t _outer;
  };
  // The stamp of an end that happens now.
  static uint64_t EndStamp();
  // Whether something ended with `stamp` is still called by the innermost delivery running now.
  static bool StillCalled(uint64_t stamp) { return t_current != 0 && stamp >= t_current; }

 private:
  static inline thread_local uint64_t t_started = 0;
  static inline thread_local uint64_t t_current = 0;
};

// One subscription's end: the action runs once, then the unbind steps (what AddTo hooked up).
class DisposableCore {
 public:
  DisposableCore() = default;
  explicit DisposableCore(std::function<void()> action) : _action(std::move(action)) {}
  DisposableCore(const DisposableCore&) = delete;
  DisposableCore& operator=(const DisposableCore&) = delete;

  bool IsDisposed() const { return _disposed; }
  // Disposed, and not by something the running delivery still has to reach.
  bool IsDisposedForDelivery() const { return _disposed && !DeliveryClock::StillCalled(_endedAt); }
  void Dispose();
  // Runs at once when already disposed.
  void SetAction(std::function<void()> action);
  void AddUnbind(std::function<void()> unbind);

 private:
  std::function<void()> _action;
  std::vector<std::function<void()>> _unbinds;
  uint64_t _endedAt = 0;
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
