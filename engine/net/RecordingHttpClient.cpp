/*
 * Keeps a copy of each request and answers the queue from Poll() through the responder, without
 * any network. Cancelled requests stay queued in their place, marked, and get their Cancelled
 * response in turn.
 */
#include "engine/net/RecordingHttpClient.h"

#include <algorithm>

namespace engine {

IHttpClient::RequestId RecordingHttpClient::Start(HttpRequest request, Completion onDone)
{
    const RequestId id = _nextId++;
    // Copied before the move below, so Requests() still lists it after delivery or abandonment.
    _requests.push_back(request);
    _pending.push_back({id, std::move(request), std::move(onDone)});
    return id;
}

void RecordingHttpClient::Cancel(RequestId id)
{
    for (Pending& p : _pending) {
        if (p.id == id)
            p.cancelled = true;
    }
}

void RecordingHttpClient::Abandon(RequestId id)
{
    std::erase_if(_pending, [id](const Pending& p) { return p.id == id; });
    for (Pending& p : _delivering) {
        // Poll() skips entries without a completion, so the vector keeps its size while being
        // walked.
        if (p.id == id)
            p.onDone = nullptr;
    }
}

void RecordingHttpClient::Poll()
{
    // Requests started by a completion wait for the next Poll(), as with the real client.
    _delivering.clear();
    _delivering.swap(_pending);
    for (std::size_t i = 0; i < _delivering.size(); ++i) {
        if (!_delivering[i].onDone)
            continue;
        // Moved out first, since the completion may call Abandon(), which writes to _delivering.
        Pending p = std::move(_delivering[i]);
        _delivering[i].onDone = nullptr;
        HttpResponse response;
        if (p.cancelled)
            response = HttpResponse::Failure(HttpErrorKind::Cancelled, "cancelled");
        else if (_responder)
            response = _responder(p.request);
        else
            response = HttpResponse::Failure(HttpErrorKind::Connection, "no responder");
        p.onDone(std::move(response));
    }
    _delivering.clear();
}

} // namespace engine
