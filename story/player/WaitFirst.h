#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace Korvane::Marquet {

// Ends on the first value of either stream; OperationCanceledException when `token` fires first.
// Both subscriptions end with the wait.
template <class A, class B>
engine::Task<> WaitFirst(engine::Observable<A> a, engine::Observable<B> b, engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    engine::TaskCompletionSource<> done;
    engine::Disposable first = a.Subscribe([done](const A&) mutable { done.TrySetResult(); });
    engine::Disposable second = b.Subscribe([done](const B&) mutable { done.TrySetResult(); });
    auto registration = token.Register([done]() mutable { done.TrySetCanceled(); });
    struct End {
        engine::Disposable& x;
        engine::Disposable& y;
        ~End() {
            x.Dispose();
            y.Dispose();
        }
    } end{first, second};
    co_await done.Task();
}

} // namespace Korvane::Marquet
