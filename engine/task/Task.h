#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Scheduler.h"
#include "engine/task/TimeKind.h"

namespace engine {

// An awaitable piece of work, written as a coroutine (co_await / co_return).
//
// - Started eagerly: calling the coroutine runs it synchronously up to its first real suspension.
// - Awaited once by another task (co_await task). Move-only.
// - Forget() lets it run on its own. An exception that escapes a forgotten task goes to the engine's
//   error hook (and, in a debug build, to stderr); an OperationCanceledException is silent, since
//   cancellation is how game code stops work.
// - Dropping a Task that is still running is the same as Forget(): the coroutine keeps running and
//   frees its own frame when it ends. If it never ends, the engine frees it at shutdown. Dropping a
//   finished Task whose exception nobody looked at reports that exception like Forget() would.
// - A continuation runs where the awaited thing completes: a scheduler pass for waits, or inside the
//   call that completes a TaskCompletionSource, or inside CancellationTokenSource::Cancel().
// - A component's coroutine passes GetCancellationTokenOnDestroy() to its waits: destruction cancels
//   that token first, so the coroutine resumes (with OperationCanceledException) while the component
//   still exists, and never after. A wait without that token may outlive the component.
// - co_await is not allowed inside a catch block; note the cancellation there and act after it.
// - A lambda that is a coroutine must not capture: its closure is gone once the call returns. Pass
//   what it needs as parameters (they are copied into the coroutine frame).
// - [[nodiscard]]: write Forget() where running detached is meant.
template <class T = void>
class Task;

namespace detail {

bool IsCancellation(const std::exception_ptr& e) noexcept;
// Reports an exception nobody will observe; cancellation is left out.
void ReportUnobserved(const std::exception_ptr& e) noexcept;
void AdoptDetached(DetachedLink& link, std::coroutine_handle<> frame) noexcept;

class PromiseBase {
 public:
  PromiseBase() = default;
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase() { Scheduler::Release(_link); }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    PromiseBase* p;
    // A forgotten task does not suspend at the end, so its frame is freed as it finishes.
    bool await_ready() noexcept {
      if (!p->_detached) return false;
      Scheduler::Release(p->_link);
      if (p->_error) ReportUnobserved(p->_error);
      return true;
    }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
      if (p->_continuation) return std::exchange(p->_continuation, {});
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {this}; }
  void unhandled_exception() noexcept { _error = std::current_exception(); }

  std::coroutine_handle<> _continuation;
  std::exception_ptr _error;
  DetachedLink _link;
  bool _detached = false;
  bool _observed = false;
};

template <class T>
class Promise : public PromiseBase {
 public:
  Task<T> get_return_object() noexcept;
  template <class U = T>
  void return_value(U&& v) {
    _value.emplace(std::forward<U>(v));
  }
  std::optional<T> _value;
};

template <>
class Promise<void> : public PromiseBase {
 public:
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;  // empty: reads as completed; awaiting it or GetResult throws
  Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Release();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Release(); }

  template <class U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    co_return value;
  }

  bool IsCompleted() const noexcept { return !_h || _h.done(); }
  bool Valid() const noexcept { return static_cast<bool>(_h); }

  // Lets the task run on its own; see the class comment for what happens to its exception.
  void Forget() noexcept { Release(); }

  // The result of a completed task; throws its exception, or std::logic_error when not completed.
  decltype(auto) GetResult() & { return Result<false>(); }
  decltype(auto) GetResult() && { return Result<true>(); }

  template <bool Move>
  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.done(); }
    void await_suspend(std::coroutine_handle<> c) const {
      auto& p = h.promise();
      if (p._continuation) throw std::logic_error("a task can be awaited by one task at a time");
      p._continuation = c;
    }
    std::conditional_t<std::is_void_v<T> || Move, T, std::add_lvalue_reference_t<T>> await_resume() const {
      if (!h) throw std::logic_error("awaiting an empty task");
      auto& p = h.promise();
      p._observed = true;
      if (p._error) std::rethrow_exception(p._error);
      if constexpr (!std::is_void_v<T>) {
        if constexpr (Move) return std::move(*p._value);
        else return *p._value;
      }
    }
  };
  Awaiter<false> operator co_await() & noexcept { return {_h}; }
  Awaiter<true> operator co_await() && noexcept { return {_h}; }

 private:
  friend class detail::Promise<T>;
  explicit Task(Handle h) noexcept : _h(h) {}

  template <bool Move>
  std::conditional_t<std::is_void_v<T> || Move, T, std::add_lvalue_reference_t<T>> Result() {
    if (!_h) throw std::logic_error("empty task");
    if (!_h.done()) throw std::logic_error("the task has not completed");
    return Awaiter<Move>{_h}.await_resume();
  }

  void Release() noexcept {
    if (!_h) return;
    auto& p = _h.promise();
    if (_h.done()) {
      if (p._error && !p._observed) detail::ReportUnobserved(p._error);
      _h.destroy();
    } else {
      p._detached = true;
      p._continuation = {};
      detail::AdoptDetached(p._link, _h);
    }
    _h = {};
  }

  Handle _h;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() noexcept {
  return Task<T>(Task<T>::Handle::from_promise(*this));
}
inline Task<void> detail::Promise<void>::get_return_object() noexcept {
  return Task<void>(Task<void>::Handle::from_promise(*this));
}

// A task that has already completed.
Task<> CompletedTask();

// ---- waits: all resume in the scheduler phase of a frame; a cancelled token throws
// OperationCanceledException into the awaiting task, synchronously inside Cancel(). ----

// Ends on the first scheduler pass at which `seconds` of game time (Scaled: frozen at time scale 0)
// or real time have passed. A zero delay ends on the next pass, never synchronously.
Task<> Delay(double seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});
inline Task<> Delay(double seconds, CancellationToken token) { return Delay(seconds, TimeKind::Scaled, std::move(token)); }
// Ends on the scheduler pass `frames` frames from now (0 acts as Yield).
Task<> DelayFrame(int frames, CancellationToken token = {});
// Ends on the next frame's scheduler pass, never in the frame it was called in.
Task<> NextFrame(CancellationToken token = {});
// Ends on the next scheduler pass: this frame's when called before the scheduler phase.
Task<> Yield(CancellationToken token = {});
// Checks `pred` on each scheduler pass, starting with the next one; ends once it holds. An exception
// from `pred` ends the wait with that exception (or goes to the error hook when `pred` cancelled the
// wait's token first). `pred` may cancel the wait's token.
Task<> WaitUntil(std::function<bool()> pred, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> pred, CancellationToken token = {});

// ---- combinators ----

namespace detail {
template <class T>
Task<> Discard(Task<T> t) {
  co_await std::move(t);
}
template <class T>
Task<> AsVoid(Task<T>&& t) {
  if constexpr (std::is_void_v<T>) return std::move(t);
  else return Discard(std::move(t));
}
}  // namespace detail

// Ends when every task has ended. When some failed, rethrows the first failure in argument order,
// after all have ended.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  results.reserve(tasks.size());
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      results.push_back(co_await std::move(t));
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}

template <class... Ts>
  requires(sizeof...(Ts) > 0)
Task<> WhenAll(Task<Ts>... tasks) {
  std::vector<Task<>> all;
  all.reserve(sizeof...(Ts));
  (all.push_back(detail::AsVoid(std::move(tasks))), ...);
  return WhenAll(std::move(all));
}

// The index of the first task to end (rethrowing its exception if it failed). The others keep
// running as forgotten tasks.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class... Ts>
  requires(sizeof...(Ts) > 0)
Task<int> WhenAny(Task<Ts>... tasks) {
  std::vector<Task<>> all;
  all.reserve(sizeof...(Ts));
  (all.push_back(detail::AsVoid(std::move(tasks))), ...);
  return WhenAny(std::move(all));
}

// ---- awaiting a scene load or unload ----

namespace detail {
class AsyncOperationAwaiter {
 public:
  explicit AsyncOperationAwaiter(std::shared_ptr<AsyncOperation> op) : _op(std::move(op)) {}
  AsyncOperationAwaiter(AsyncOperationAwaiter&& o) noexcept = default;
  ~AsyncOperationAwaiter() {
    if (_slot) *_slot = {};  // the operation may outlive this wait; it must not resume a freed frame
  }
  bool await_ready() const noexcept { return !_op || _op->isDone(); }
  void await_suspend(std::coroutine_handle<> h) {
    _slot = std::make_shared<std::coroutine_handle<>>(h);
    _op->OnCompleted([slot = _slot] {
      if (auto c = std::exchange(*slot, {})) c.resume();
    });
  }
  // A failed operation throws std::runtime_error with its message.
  void await_resume() const {
    if (_op && _op->failed()) throw std::runtime_error(_op->error());
  }

 private:
  std::shared_ptr<AsyncOperation> _op;
  std::shared_ptr<std::coroutine_handle<>> _slot;
};
}  // namespace detail

inline detail::AsyncOperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  return detail::AsyncOperationAwaiter(std::move(op));
}

}  // namespace engine
