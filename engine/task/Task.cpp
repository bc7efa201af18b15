/*
 * Implements the awaitable waits and task combinators on top of the Scheduler and cancellation
 * tokens. A wait object lives in the frame of its coroutine, queues a callback when that coroutine
 * suspends, and resumes it from either that callback or the token, whichever comes first.
 * Destroying the frame withdraws both. WhenAll awaits its tasks in turn, while WhenAny starts a
 * forgotten watcher for each task and lets the first finisher wake the caller through shared
 * state.
 */
#include "engine/task/Task.h"

#include <cstdio>
#include <typeinfo>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {

// An exception_ptr reveals its type only by being rethrown and caught. Null counts as no
// cancellation.
bool IsCancellation(const std::exception_ptr& e) noexcept {
  if (!e) return false;
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void ReportUnobserved(const std::exception_ptr& e) noexcept {
  if (!e || IsCancellation(e)) return;
#ifndef NDEBUG
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "[marquet] unobserved task exception: %s: %s\n", typeid(ex).name(), ex.what());
  } catch (...) {
    std::fprintf(stderr, "[marquet] unobserved task exception\n");
  }
#endif
  // This function is noexcept, so an exception leaving the error hook would terminate the program;
  // it is swallowed here.
  try {
    engine::ReportError(e, "forgotten task");
  } catch (...) {
  }
}

void AdoptDetached(DetachedLink& link, std::coroutine_handle<> frame) noexcept {
  // A scheduler in teardown comes first, so a task forgotten by a destructor joins the list that
  // teardown is still emptying.
  Scheduler* s = Scheduler::TearingDown();
  if (!s) {
    Engine* e = Engine::TryCurrent();
    if (!e) return;  // no engine to free it: the frame frees itself if it ever finishes
    try {
      s = &e->Service<Scheduler>();
    } catch (...) {
      return;
    }
  }
  s->Adopt(link, frame);
}

}  // namespace detail

namespace {

// One suspension on the scheduler, cancellable through a token. Lives in the awaiting frame; if that
// frame is freed while waiting, the destructor takes the wait off the scheduler.
class Wait {
 public:
  explicit Wait(CancellationToken token) : _token(std::move(token)) {}
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  ~Wait() { _work.Cancel(); }

  // With a token that is already cancelled the coroutine never suspends and nothing is queued;
  // await_resume then throws.
  bool await_ready() noexcept {
    if (_token.IsCancellationRequested()) {
      _cancelled = true;
      return true;
    }
    return false;
  }
  void await_resume() const {
    // A predicate's own exception takes precedence over cancellation.
    if (_error) std::rethrow_exception(_error);
    if (_cancelled) throw OperationCanceledException();
  }

 protected:
  void Arm(std::coroutine_handle<> h, ScheduledWork work) {
    _h = h;
    // The work has to be stored before the token callback is registered, because that callback
    // cancels _work.
    _work = std::move(work);
    if (_token.CanBeCanceled()) {
      _reg = _token.Register([this] {
        _cancelled = true;
        _work.Cancel();
        ResumeNow();
      });
    }
  }
  // Nothing of `this` may be touched after the resume: the frame may be gone.
  void ResumeNow() {
    // Withdrawing the token callback and emptying _h before resuming ensures that the coroutine is
    // resumed at most once per suspension.
    _reg.Dispose();
    if (auto h = std::exchange(_h, {})) h.resume();
  }

  std::exception_ptr _error;

 private:
  CancellationToken _token;
  std::coroutine_handle<> _h;
  ScheduledWork _work;
  CancellationRegistration _reg;
  bool _cancelled = false;
};

class TimeWait : public Wait {
 public:
  TimeWait(double seconds, TimeKind kind, CancellationToken token)
      : Wait(std::move(token)), _seconds(seconds), _kind(kind) {}
  void await_suspend(std::coroutine_handle<> h) {
    // Capturing this is sound because the base destructor cancels the queued work before the wait
    // disappears.
    Arm(h, Scheduler::Current().After(_seconds, _kind, [this] { ResumeNow(); }));
  }

 private:
  double _seconds;
  TimeKind _kind;
};

class FrameWait : public Wait {
 public:
  FrameWait(int frames, CancellationToken token) : Wait(std::move(token)), _frames(frames) {}
  void await_suspend(std::coroutine_handle<> h) {
    Arm(h, Scheduler::Current().AtFrame(_frames, [this] { ResumeNow(); }));
  }

 private:
  int _frames;
};

class ConditionWait : public Wait {
 public:
  // The check holds a pointer back to this object, so the wait must stay at one address; copying
  // is deleted for that reason.
  ConditionWait(std::function<bool()> pred, bool until, CancellationToken token)
      : Wait(std::move(token)), _check(std::make_shared<Check>(Check{std::move(pred), until, this})) {}
  ConditionWait(const ConditionWait&) = delete;
  ConditionWait& operator=(const ConditionWait&) = delete;
  ~ConditionWait() { _check->owner = nullptr; }

  void await_suspend(std::coroutine_handle<> h) {
    // The predicate may end the wait itself (by cancelling the wait's token), which frees this frame
    // while the predicate still runs: it lives in the shared check, and the frame is looked at again
    // only if it is still there.
    Arm(h, Scheduler::Current().EachPass(
               [check = _check] {
                 bool done;
                 std::exception_ptr error;
                 try {
                   // With until true the wait ends when the predicate returns true; WaitWhile
                   // passes false, so it ends on the first false result.
                   done = static_cast<bool>(check->pred()) == check->until;
                 } catch (...) {
                   error = std::current_exception();
                   // A throwing predicate also ends the wait, and await_resume rethrows the stored
                   // error in the awaiting coroutine.
                   done = true;
                 }
                 ConditionWait* self = check->owner;
                 if (!self) {
                   // Nobody awaits it any more: the failure must not vanish.
                   if (error) ReportError(error, "wait predicate");
                   return false;
                 }
                 if (!done) return true;
                 self->_error = error;
                 self->ResumeNow();
                 return false;
               },
               false));
  }

 private:
  struct Check {
    std::function<bool()> pred;
    bool until;
    ConditionWait* owner;
  };
  std::shared_ptr<Check> _check;
};

struct AnyState {
  bool done = false;
  int index = -1;
  std::exception_ptr error;
  std::coroutine_handle<> waiter;
};

struct AnyAwaiter {
  std::shared_ptr<AnyState> st;
  AnyAwaiter(std::shared_ptr<AnyState> s) : st(std::move(s)) {}
  AnyAwaiter(const AnyAwaiter&) = delete;
  // If the awaiting frame is freed first, clearing the handle keeps a later watcher from resuming
  // it.
  ~AnyAwaiter() { st->waiter = {}; }
  // If a watcher has already finished, suspending would wait for a wake-up that has passed.
  bool await_ready() const noexcept { return st->done; }
  void await_suspend(std::coroutine_handle<> h) const noexcept { st->waiter = h; }
  void await_resume() const noexcept {}
};

// Parameters are taken by value so that the coroutine frame owns the task and a share of the
// state, even after WhenAny has returned.
Task<> WatchAny(Task<> t, int index, std::shared_ptr<AnyState> st) {
  std::exception_ptr error;
  try {
    co_await std::move(t);
  } catch (...) {
    error = std::current_exception();
  }
  if (st->done) {
    // A later finisher runs on as a forgotten task: its failure is reported, not lost.
    if (error) std::rethrow_exception(error);
    co_return;
  }
  // The result is complete before the resume, because the waiter reads it immediately.
  st->done = true;
  st->index = index;
  st->error = error;
  if (auto w = std::exchange(st->waiter, {})) w.resume();
}

}  // namespace

Task<> CompletedTask() { co_return; }

Task<> Delay(double seconds, TimeKind kind, CancellationToken token) {
  co_await TimeWait(seconds, kind, std::move(token));
}

Task<> DelayFrame(int frames, CancellationToken token) { co_await FrameWait(frames, std::move(token)); }

// Called before the pass of frame 100, this resumes on frame 101, while Yield resumes in frame
// 100's own pass. Called during that pass, both resume on the next one.
Task<> NextFrame(CancellationToken token) { co_await FrameWait(1, std::move(token)); }

Task<> Yield(CancellationToken token) { co_await FrameWait(0, std::move(token)); }

Task<> WaitUntil(std::function<bool()> pred, CancellationToken token) {
  co_await ConditionWait(std::move(pred), true, std::move(token));
}

Task<> WaitWhile(std::function<bool()> pred, CancellationToken token) {
  co_await ConditionWait(std::move(pred), false, std::move(token));
}

// A failure does not cut the wait short: the remaining tasks are still awaited. The exception kept
// is the first in vector order, not in time, so if task 2 fails before task 0 does, task 0's
// exception is thrown. An empty vector completes without waiting.
Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  auto st = std::make_shared<AnyState>();
  for (std::size_t i = 0; i < tasks.size(); ++i) WatchAny(std::move(tasks[i]), static_cast<int>(i), st).Forget();
  co_await AnyAwaiter(st);
  // Only the first finisher counts: if it failed, its exception is thrown even though another task
  // might still succeed.
  if (st->error) std::rethrow_exception(st->error);
  co_return st->index;
}

}  // namespace engine
