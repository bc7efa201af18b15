/*
 * Wraps the callback-based Start() in a task whose result is set by the completion.
 */
#include "engine/net/IHttpClient.h"

#include "engine/task/TaskCompletionSource.h"

namespace engine {

Task<HttpResponse> IHttpClient::SendAsync(HttpRequest request, CancellationToken token)
{
    TaskCompletionSource<HttpResponse> done;
    const RequestId id = Start(std::move(request), [done](HttpResponse response) mutable {
        done.TrySetResult(std::move(response));
    });
    // Registered after Start() because Cancel() needs the id, and kept in a local for the whole
    // wait.
    const CancellationRegistration registration =
        token.Register([this, id, alive = std::weak_ptr<int>(_alive)] {
            if (alive.lock())
                Cancel(id);
        });
    co_return co_await done.Task();
}

} // namespace engine
