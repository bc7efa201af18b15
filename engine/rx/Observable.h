/*
 * An observable is a shared subscribe function, and each operator wraps its source's function in
 * that of a new observable. Nothing runs until Subscribe, which builds the outermost observer and
 * calls SubscribeRaw down the chain to the source; values then travel back out through the nested
 * callbacks. Subscribe alone adds the guard that lets a single end reach the user. Operators in
 * between either forward plainly or, where they can end early or join two sources, share an
 * OperatorState between their callbacks. Disposal runs the other way, from the returned handle to
 * the upstream handles.
 */
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace engine {

namespace detail {

// Adapts a callback to the one signature Observer stores. The form with a value is tested first,
// so a callable that accepts both forms receives the value.
template <class T, class F>
std::function<void(const T&)> OnNextOf(F&& f) {
  if constexpr (std::is_invocable_v<std::decay_t<F>&, const T&>) {
    return std::function<void(const T&)>(std::forward<F>(f));
  } else {
    static_assert(std::is_invocable_v<std::decay_t<F>&>, "onNext takes the value or nothing");
    // The lambda is mutable so that a callback with a non-const call operator can still be
    // invoked.
    return [g = std::forward<F>(f)](const T&) mutable { g(); };
  }
}

inline std::exception_ptr NoElements() {
  return std::make_exception_ptr(std::runtime_error("Sequence contains no elements."));
}

// Shared by the operators that end early: the downstream observer, up to two upstream subscriptions.
template <class T>
struct OperatorState {
  explicit OperatorState(Observer<T> d) : down(std::move(d)) {}
  Observer<T> down;
  // Slot 0 holds the main source; slot 1 is used by Merge for its second source and by TakeUntil
  // for `other`.
  std::shared_ptr<DisposableCore> ups[2];
  // Take counts up the values it has seen, while Merge counts down its running sources.
  int counter = 0;
  bool stopped = false;  // completed, failed or has all it takes
  bool ended = false;    // disposed from downstream
  // Stamp of the disposal, read by Open only while `ended` is set.
  uint64_t endedAt = 0;

  // Whether a value still goes through: not stopped, and not disposed before the delivery that
  // brings it started.
  bool Open() const { return !stopped && (!ended || DeliveryClock::StillCalled(endedAt)); }
  // Ends the upstream subscriptions for good; false when already stopped or disposed.
  bool Stop() {
    // Read before `stopped` changes, because callers send the error or completion downstream only
    // on a true result.
    const bool first = !stopped && !ended;
    stopped = true;
    Release();
    return first;
  }
  // A source may emit inside SubscribeRaw and stop the state before its handle arrives here.
  // Release has then already run, so the late handle is disposed at once instead of being stored.
  void Keep(int i, Disposable d) {
    if (stopped || ended) d.Dispose();
    else ups[i] = d.Core();
  }
  static Disposable HandleOf(const std::shared_ptr<OperatorState>& st) {
    return Disposable::Create([st] {
      // Disposing after the end, or twice, changes nothing, so `endedAt` keeps the stamp of the
      // first disposal.
      if (st->stopped || st->ended) return;
      st->ended = true;
      st->endedAt = DeliveryClock::EndStamp();
      st->Release();
    });
  }

 private:
  // Each slot is emptied before its handle is disposed, so a re-entrant call finds nothing to
  // dispose a second time.
  void Release() {
    for (auto& u : ups)
      if (auto c = std::move(u)) c->Dispose();
  }
};

}  // namespace detail

// A stream of values. Copies share the same source; subscribing is what starts the work of a cold
// source (a timer starts counting at Subscribe). Delivery is synchronous, on the frame loop.
//
// A subscription ends with Dispose(), with AddTo's owner, or when the stream completes or fails.
template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Disposable(Observer<T>)>;

  Observable() = default;  // never emits
  explicit Observable(SubscribeFn subscribe)
      : _subscribe(std::make_shared<const SubscribeFn>(std::move(subscribe))) {}

  Disposable Subscribe(Observer<T> observer) const;
  // onNext takes the value, or nothing (for "it happened" streams).
  template <class N>
    requires(!std::is_same_v<std::decay_t<N>, Observer<T>>)
  Disposable Subscribe(N&& onNext) const {
    // Without an error callback a failure ends up in ReportError, through Observer::OnError.
    return Subscribe(Observer<T>{detail::OnNextOf<T>(std::forward<N>(onNext)), {}, {}});
  }
  // The second callback is onError when it takes an exception_ptr, else onCompleted.
  template <class N, class S>
  Disposable Subscribe(N&& onNext, S&& second) const {
    if constexpr (std::is_invocable_v<std::decay_t<S>&, std::exception_ptr>) {
      return Subscribe(Observer<T>{detail::OnNextOf<T>(std::forward<N>(onNext)), std::forward<S>(second), {}});
    } else {
      return Subscribe(Observer<T>{detail::OnNextOf<T>(std::forward<N>(onNext)), {}, std::forward<S>(second)});
    }
  }
  template <class N, class E, class C>
  Disposable Subscribe(N&& onNext, E&& onError, C&& onCompleted) const {
    return Subscribe(Observer<T>{detail::OnNextOf<T>(std::forward<N>(onNext)), std::forward<E>(onError),
                                 std::forward<C>(onCompleted)});
  }

  // For operators: subscribes without the end-of-stream bookkeeping of Subscribe.
  Disposable SubscribeRaw(Observer<T> observer) const {
    // A default-constructed observable has no function; its subscribers get an empty handle and no
    // callback.
    return _subscribe ? (*_subscribe)(std::move(observer)) : Disposable();
  }

  template <class P>
  Observable<T> Where(P pred) const;
  template <class F>
  auto Select(F selector) const;
  // The first value, then completion; an error if the stream completes empty.
  Observable<T> First() const;
  Observable<T> Take(int count) const;
  Observable<T> Skip(int count) const;
  // Values of both; completes when both have.
  Observable<T> Merge(Observable<T> other) const;
  // This stream's values until `other` emits, then completion.
  template <class U>
  Observable<T> TakeUntil(Observable<U> other) const;

 private:
  // Copies and derived operators share this function, and it runs once per subscription. State
  // that belongs to one subscriber must therefore be created inside it, as Skip does with its
  // counter.
  std::shared_ptr<const SubscribeFn> _subscribe;
};

// Wraps the user's observer in a guard. `core` is the handle the caller gets, and `sub` keeps the
// callbacks; the wrapper's closures share both, so they live as long as the source holds the
// wrapper.
template <class T>
Disposable Observable<T>::Subscribe(Observer<T> observer) const {
  struct Subscriber {
    Observer<T> user;
    bool ended = false;  // completed or failed
  };
  auto core = std::make_shared<detail::DisposableCore>();
  auto sub = std::make_shared<Subscriber>(Subscriber{std::move(observer)});
  Disposable up = SubscribeRaw(Observer<T>{
      [core, sub](const T& v) {
        // `ended` shuts out values after an end whatever IsDisposedForDelivery answers.
        if (!sub->ended && !core->IsDisposedForDelivery()) sub->user.OnNext(v);
      },
      [core, sub](std::exception_ptr e) {
        if (core->IsDisposed()) return;
        sub->ended = true;
        // Disposing before the user's callback makes a second end, raised from inside that
        // callback, return at the IsDisposed test.
        core->Dispose();
        sub->user.OnError(e);
      },
      [core, sub] {
        if (core->IsDisposed()) return;
        sub->ended = true;
        core->Dispose();
        sub->user.OnCompleted();
      }});
  // A source that ends inside SubscribeRaw, as Take(0) does, has disposed `core` before this line
  // gives it an action.
  core->SetAction([up = up.Core()] {
    if (up) up->Dispose();
  });
  return Disposable(core);
}

// Each subscription copies the predicate, so state it holds by value starts afresh for every
// subscriber. An exception from it is not caught here and passes to whoever delivers the value.
template <class T>
template <class P>
Observable<T> Observable<T>::Where(P pred) const {
  return Observable<T>([src = *this, pred = std::move(pred)](Observer<T> down) {
    auto d = std::make_shared<const Observer<T>>(std::move(down));
    return src.SubscribeRaw(Observer<T>{
        [d, pred](const T& v) mutable {
          if (pred(v)) d->OnNext(v);
        },
        [d](std::exception_ptr e) { d->OnError(e); }, [d] { d->OnCompleted(); }});
  });
}

template <class T>
template <class F>
auto Observable<T>::Select(F selector) const {
  using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
  // R is decayed, so a selector returning `const std::string&` gives a stream of std::string and
  // not of references.
  return Observable<R>([src = *this, selector = std::move(selector)](Observer<R> down) {
    auto d = std::make_shared<const Observer<R>>(std::move(down));
    return src.SubscribeRaw(Observer<T>{[d, selector](const T& v) mutable { d->OnNext(selector(v)); },
                                        [d](std::exception_ptr e) { d->OnError(e); },
                                        [d] { d->OnCompleted(); }});
  });
}

template <class T>
Observable<T> Observable<T>::First() const {
  return Observable<T>([src = *this](Observer<T> down) {
    auto st = std::make_shared<detail::OperatorState<T>>(std::move(down));
    st->Keep(0, src.SubscribeRaw(Observer<T>{
                    [st](const T& v) {
                      if (!st->Open()) return;
                      // Stopping before the value goes out keeps a value emitted from inside the
                      // callback from passing as another first one. The result is ignored because
                      // Open has already let this value through, even if downstream was disposed
                      // during the delivery.
                      st->Stop();
                      st->down.OnNext(v);
                      st->down.OnCompleted();
                    },
                    [st](std::exception_ptr e) {
                      if (st->Stop()) st->down.OnError(e);
                    },
                    [st] {
                      // Reaching completion unstopped means no value came, since the first value
                      // would have stopped the state.
                      if (st->Stop()) st->down.OnError(detail::NoElements());
                    }}));
    return detail::OperatorState<T>::HandleOf(st);
  });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
  // Completes without subscribing to the source, so a cold source starts no work for a zero or
  // negative count.
  if (count <= 0) {
    return Observable<T>([](Observer<T> down) {
      down.OnCompleted();
      return Disposable();
    });
  }
  return Observable<T>([src = *this, count](Observer<T> down) {
    auto st = std::make_shared<detail::OperatorState<T>>(std::move(down));
    st->Keep(0, src.SubscribeRaw(Observer<T>{
                    [st, count](const T& v) {
                      if (!st->Open()) return;
                      // With Take(3) the first two values raise the counter to 1 and 2 and pass
                      // on; the third makes it 3, so upstream is released before that value and
                      // the completion go out.
                      if (++st->counter < count) {
                        st->down.OnNext(v);
                        return;
                      }
                      st->Stop();
                      st->down.OnNext(v);
                      st->down.OnCompleted();
                    },
                    [st](std::exception_ptr e) {
                      if (st->Stop()) st->down.OnError(e);
                    },
                    [st] {
                      // A source that ends before `count` values is a normal completion here,
                      // unlike in First.
                      if (st->Stop()) st->down.OnCompleted();
                    }}));
    return detail::OperatorState<T>::HandleOf(st);
  });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
  return Observable<T>([src = *this, count](Observer<T> down) {
    auto d = std::make_shared<const Observer<T>>(std::move(down));
    // Made per subscription, so every subscriber skips its own first values. Skip(2) on 5, 6, 7
    // counts down to 1 and 0, then delivers 7; a zero or negative count skips nothing.
    auto left = std::make_shared<int>(count);
    return src.SubscribeRaw(Observer<T>{[d, left](const T& v) {
                                          if (*left > 0) {
                                            --*left;
                                            return;
                                          }
                                          d->OnNext(v);
                                        },
                                        [d](std::exception_ptr e) { d->OnError(e); },
                                        [d] { d->OnCompleted(); }});
  });
}

template <class T>
Observable<T> Observable<T>::Merge(Observable<T> other) const {
  return Observable<T>([a = *this, b = std::move(other)](Observer<T> down) {
    auto st = std::make_shared<detail::OperatorState<T>>(std::move(down));
    st->counter = 2;  // sources still running
    // Both sources get a copy of this observer, and the copies share `st`, so an error from either
    // one ends the whole stream.
    Observer<T> each{[st](const T& v) {
                       if (st->Open()) st->down.OnNext(v);
                     },
                     [st](std::exception_ptr e) {
                       if (st->Stop()) st->down.OnError(e);
                     },
                     [st] {
                       // The first completion lowers the counter from 2 to 1 and returns; the
                       // second reaches 0 and completes downstream.
                       if (st->stopped || st->ended || --st->counter > 0) return;
                       st->Stop();
                       st->down.OnCompleted();
                     }};
    st->Keep(0, a.SubscribeRaw(each));
    // If the first source fails while it is being subscribed, the second is not started.
    if (!st->stopped && !st->ended) st->Keep(1, b.SubscribeRaw(each));
    return detail::OperatorState<T>::HandleOf(st);
  });
}

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(Observable<U> other) const {
  return Observable<T>([src = *this, other = std::move(other)](Observer<T> down) {
    auto st = std::make_shared<detail::OperatorState<T>>(std::move(down));
    // `other` is subscribed first, so one that emits or fails at once ends the stream before the
    // source starts. Its completion callback is empty: ending without a value leaves the source
    // running.
    st->Keep(1, other.SubscribeRaw(Observer<U>{[st](const U&) {
                                                 if (st->Stop()) st->down.OnCompleted();
                                               },
                                               [st](std::exception_ptr e) {
                                                 if (st->Stop()) st->down.OnError(e);
                                               },
                                               {}}));
    if (!st->stopped && !st->ended) {
      st->Keep(0, src.SubscribeRaw(Observer<T>{[st](const T& v) {
                                                 if (st->Open()) st->down.OnNext(v);
                                               },
                                               [st](std::exception_ptr e) {
                                                 if (st->Stop()) st->down.OnError(e);
                                               },
                                               [st] {
                                                 if (st->Stop()) st->down.OnCompleted();
                                               }}));
    }
    return detail::OperatorState<T>::HandleOf(st);
  });
}

}  // namespace engine
