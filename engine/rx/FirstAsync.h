#pragma once
#include <exception>
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace engine {

// Awaits the first value of a stream. Fails as the stream does, with an error when it completes
// empty, and with OperationCanceledException when `token` is cancelled first.
template <class T>
Task<T> FirstAsync(Observable<T> source, CancellationToken token = {}) {
  token.ThrowIfCancellationRequested();
  TaskCompletionSource<T> done;
  Disposable subscription = source.First().Subscribe([done](const T& v) mutable { done.TrySetResult(v); },
                                                     [done](std::exception_ptr e) mutable { done.TrySetException(e); });
  auto registration = token.Register([done]() mutable { done.TrySetCanceled(); });
  struct End {
    Disposable& d;
    ~End() { d.Dispose(); }
  } end{subscription};
  co_return co_await done.Task();
}

}  // namespace engine
