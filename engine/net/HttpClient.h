#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/device/FrameHookRegistration.h"
#include "engine/net/IHttpClient.h"

namespace engine {

// libcurl's multi interface, stepped once per Poll(): no frame ever waits on the network.
// Only http and https are spoken, redirects are not followed. Single-threaded: call it from the
// frame loop only. Constructed while an engine runs, it polls itself in the scheduler phase.
class HttpClient : public IHttpClient {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Start(HttpRequest request, Completion onDone) override;
    void Cancel(RequestId id) override;
    void Abandon(RequestId id) override;
    void Poll() override;
    std::size_t PendingCount() const override;

private:
    struct Transfer;
    struct Delivery {
        RequestId id;
        Completion onDone;
        HttpResponse response;
    };

    void* _multi = nullptr;
    RequestId _nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> _active;
    // Outcomes known before or outside curl (refused requests, cancellations), delivered at Poll().
    std::vector<Delivery> _ready;
    std::vector<Delivery> _delivering;
    bool _polling = false;
    FrameHookRegistration _hook; // last: gone before anything it reaches
};

} // namespace engine
