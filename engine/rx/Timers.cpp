/*
 * Turns work queued on the Scheduler into streams. Queuing happens inside the subscribe function,
 * so each subscription has its own clock and counter, and its handle cancels the work through
 * CancelOnDispose. Only the one-shot Timer completes.
 */
#include "engine/rx/Timers.h"

#include "engine/task/Scheduler.h"

namespace engine {

namespace {
Disposable CancelOnDispose(ScheduledWork work) {
  return Disposable::Create([work]() mutable { work.Cancel(); });
}
}  // namespace

Observable<int64_t> Timer(double dueSeconds, TimeKind kind) {
  return Observable<int64_t>([dueSeconds, kind](Observer<int64_t> o) {
    return CancelOnDispose(Scheduler::Current().After(dueSeconds, kind, [o = std::move(o)] {
      o.OnNext(0);
      o.OnCompleted();
    }));
  });
}

Observable<int64_t> Timer(double dueSeconds, double periodSeconds, TimeKind kind) {
  return Observable<int64_t>([dueSeconds, periodSeconds, kind](Observer<int64_t> o) {
    return CancelOnDispose(
        Scheduler::Current().Every(dueSeconds, periodSeconds, kind, [o = std::move(o), n = int64_t{0}]() mutable {
          o.OnNext(n++);
        }));
  });
}

// The period doubles as the due time, so Interval(2) emits 0 at two seconds and 1 at four.
Observable<int64_t> Interval(double periodSeconds, TimeKind kind) { return Timer(periodSeconds, periodSeconds, kind); }

Observable<int64_t> EveryUpdate() {
  return Observable<int64_t>([](Observer<int64_t> o) {
    return CancelOnDispose(Scheduler::Current().EachPass(
        [o = std::move(o), n = int64_t{0}]() mutable {
          o.OnNext(n++);
          return true;
        },
        true));
  });
}

}  // namespace engine
