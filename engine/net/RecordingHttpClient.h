#pragma once

#include <functional>
#include <vector>

#include "engine/device/FrameHookRegistration.h"
#include "engine/net/IHttpClient.h"

namespace engine {

// Test stand-in: records every request and answers it through a responder at the next Poll(),
// as the real client would on a later frame (polled by the engine like the real one). Without a
// responder every request fails to connect.
class RecordingHttpClient : public IHttpClient {
public:
    RecordingHttpClient() : _hook(FramePhase::Scheduler, [this] { Poll(); }) {}

    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    void SetResponder(Responder responder) { _responder = std::move(responder); }
    const std::vector<HttpRequest>& Requests() const { return _requests; }

    RequestId Start(HttpRequest request, Completion onDone) override;
    void Cancel(RequestId id) override;
    void Abandon(RequestId id) override;
    void Poll() override;
    std::size_t PendingCount() const override { return _pending.size(); }

private:
    struct Pending {
        RequestId id;
        HttpRequest request;
        Completion onDone;
        bool cancelled = false;
    };
    Responder _responder;
    std::vector<HttpRequest> _requests;
    std::vector<Pending> _pending;
    std::vector<Pending> _delivering;
    RequestId _nextId = 1;
    FrameHookRegistration _hook;
};

} // namespace engine
