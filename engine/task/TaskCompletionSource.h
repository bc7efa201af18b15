#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {

// A task completed by hand: what tweens, requests and dialogs hand out to make themselves awaitable.
// Copies share one completion. The first TrySet... wins; the awaiting tasks resume synchronously
// inside that call, in the order they started waiting. A source that is never completed leaves its
// awaiters waiting (the engine frees forgotten ones at shutdown).
template <class T = void>
class TaskCompletionSource {
  struct State;

 public:
  TaskCompletionSource() : _state(std::make_shared<State>()) {}

  // A new task for each call; each one completes with the source.
  engine::Task<T> Task() const { return Await(_state); }

  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (_state->status != Status::Pending) return false;
    _state->value.emplace(std::move(value));
    return Complete(Status::Succeeded);
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    if (_state->status != Status::Pending) return false;
    return Complete(Status::Succeeded);
  }
  bool TrySetException(std::exception_ptr e) {
    if (_state->status != Status::Pending) return false;
    _state->error = e ? std::move(e) : std::make_exception_ptr(std::runtime_error("failed"));
    return Complete(Status::Faulted);
  }
  bool TrySetCanceled() {
    if (_state->status != Status::Pending) return false;
    _state->error = std::make_exception_ptr(OperationCanceledException());
    return Complete(Status::Canceled);
  }

  bool IsCompleted() const { return _state->status != Status::Pending; }
  bool IsCanceled() const { return _state->status == Status::Canceled; }

 private:
  enum class Status { Pending, Succeeded, Faulted, Canceled };
  using Value = std::conditional_t<std::is_void_v<T>, char, T>;
  struct State {
    Status status = Status::Pending;
    std::optional<Value> value;
    std::exception_ptr error;
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::coroutine_handle<>>> waiters;
  };

  struct Awaiter {
    std::shared_ptr<State> s;
    uint64_t id = 0;
    explicit Awaiter(std::shared_ptr<State> st) : s(std::move(st)) {}
    Awaiter(const Awaiter&) = delete;
    ~Awaiter() {
      if (!id) return;
      auto& w = s->waiters;
      for (auto it = w.begin(); it != w.end(); ++it) {
        if (it->first == id) {
          w.erase(it);
          break;
        }
      }
    }
    bool await_ready() const noexcept { return s->status != Status::Pending; }
    void await_suspend(std::coroutine_handle<> h) {
      id = s->nextId++;
      s->waiters.emplace_back(id, h);
    }
    T await_resume() const {
      if (s->error) std::rethrow_exception(s->error);
      if constexpr (!std::is_void_v<T>) return *s->value;
    }
  };

  static engine::Task<T> Await(std::shared_ptr<State> s) {
    if constexpr (std::is_void_v<T>) {
      co_await Awaiter(std::move(s));
    } else {
      co_return co_await Awaiter(std::move(s));
    }
  }

  bool Complete(Status status) {
    auto keep = _state;  // a resumed task may drop the last other copy of this source
    keep->status = status;
    while (!keep->waiters.empty()) {
      auto h = keep->waiters.front().second;
      keep->waiters.erase(keep->waiters.begin());
      h.resume();
    }
    return true;
  }

  std::shared_ptr<State> _state;
};

}  // namespace engine
