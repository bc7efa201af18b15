#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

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
};

} // namespace engine
