#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {

// An HTTP client driven from the frame loop: Poll() moves every transfer along without blocking,
// and completions are delivered from inside Poll(), never from inside Start().
class IHttpClient : public EngineService {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpClient() = default;

    virtual RequestId Start(HttpRequest request, Completion onDone) = 0;
    // Stops the transfer; its completion receives Cancelled at the next Poll(). Unknown or
    // finished ids are ignored.
    virtual void Cancel(RequestId id) = 0;
    // Drops the transfer without ever calling its completion (its waiter is gone).
    virtual void Abandon(RequestId id) = 0;
    virtual void Poll() = 0;
    // Transfers started and not yet delivered.
    virtual std::size_t PendingCount() const = 0;

    // The exchange as a task, resumed from a later frame's poll. A cancelled token stops the
    // transfer and the task ends with a Cancelled response: like every other failure it is a
    // result, never an exception.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});

private:
    // Lets a cancellation that comes after this client is gone do nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace engine
