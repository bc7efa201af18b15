/*
 * Runs HTTP transfers on libcurl's multi handle without blocking the frame. Start() checks a
 * request, sets up an easy handle and files the transfer in _active; Poll() steps curl, moves
 * finished transfers to _ready and then calls their completions. Refusals and cancellations go
 * straight to _ready, so every outcome reaches its caller through Poll(). An easy handle has to
 * leave the multi handle before its Transfer is destroyed, and each path that drops an active
 * transfer keeps that order.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <string_view>

namespace engine {

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// libcurl's global setup has to run before other curl calls, and once is enough for all clients in
// the process.
void GlobalInitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long ToMilliseconds(TimeSpan span)
{
    const int64_t ticks = span.Ticks();
    if (ticks <= 0)
        return 0;
    const int64_t ms = (ticks + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond;
    return static_cast<long>(std::min<int64_t>(ms, LONG_MAX));
}

// Same rounding in seconds, as curl's stall timer takes no fractions: 1.5 s gives 2.
long ToWholeSeconds(TimeSpan span)
{
    const int64_t ticks = span.Ticks();
    if (ticks <= 0)
        return 0;
    const int64_t s = (ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond;
    return static_cast<long>(std::min<int64_t>(s, LONG_MAX));
}

// A line break or NUL inside a header would let one header smuggle in others.
bool IsSafeHeaderText(std::string_view text)
{
    // The explicit length 3 keeps the NUL in the set; a plain literal would end at it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsValidHeaderName(std::string_view name)
{
    if (name.empty())
        return false;
    for (unsigned char c : name) {
        // Refuses control characters, space, DEL and non-ASCII bytes, and the colon because it
        // would end the name early. The unsigned type keeps bytes above 127 from turning negative
        // and being judged as small values.
        if (c <= 32 || c >= 127 || c == ':')
            return false;
    }
    return true;
}

// Takes the line end off the back as well, since curl hands over header lines with their CR LF.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Judges the transport only. A 404 arrives with CURLE_OK and so maps to None; its status code is
// stored separately by Poll().
HttpErrorKind KindOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return HttpErrorKind::None;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpErrorKind::Timeout;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return HttpErrorKind::Connection;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpErrorKind::InvalidRequest;
    default:
        return HttpErrorKind::Other;
    }
}

} // namespace

// All that one transfer needs while curl works on it. curl holds raw pointers to this object, its
// error buffer and its request body, so it lives on the heap behind a unique_ptr and must not
// move.
struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Completion onDone;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    std::size_t uploadOffset = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        // The easy handle goes first because it still refers to the header list.
        if (easy)
            curl_easy_cleanup(easy);
        if (headerList)
            curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self)
    {
        // May run many times per response, so the pieces are appended. Returning less than the
        // size received would make curl abort the transfer.
        static_cast<Transfer*>(self)->response.body.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self)
    {
        auto& headers = static_cast<Transfer*>(self)->response.headers;
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // A new status line: an interim (1xx) response's headers do not belong to the final one.
            headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            // Repeated names stay as separate entries. The blank line that ends the headers has no
            // colon and is skipped.
            headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        }
        return size * count;
    }

    static size_t OnUpload(char* buffer, size_t size, size_t count, void* self)
    {
        auto* transfer = static_cast<Transfer*>(self);
        const std::string& body = transfer->request.body;
        // Hands out the body piece by piece: 10 bytes through a 4-byte buffer go as 4, 4 and 2.
        // With nothing left n is 0, which tells curl the upload is complete.
        const size_t n = std::min(size * count, body.size() - transfer->uploadOffset);
        std::memcpy(buffer, body.data() + transfer->uploadOffset, n);
        transfer->uploadOffset += n;
        return n;
    }
};

HttpClient::HttpClient() : _hook(FramePhase::Scheduler, [this] { Poll(); })
{
    GlobalInitOnce();
    // May fail and leave null. Start() then queues a failure, and Poll() skips curl but still
    // delivers it.
    _multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // Completions still outstanding are dropped here without being called. The multi handle is
    // cleaned up last, after its easy handles are gone.
    for (auto& [id, transfer] : _active)
        curl_multi_remove_handle(Multi(_multi), transfer->easy);
    _active.clear();
    if (_multi)
        curl_multi_cleanup(Multi(_multi));
}

// Always returns a fresh id, even for a refused request, whose failure waits in _ready. The caller
// thus has the id before its completion can run.
IHttpClient::RequestId HttpClient::Start(HttpRequest request, Completion onDone)
{
    const RequestId id = _nextId++;

    for (const auto& [name, value] : request.headers) {
        if (!IsValidHeaderName(name) || !IsSafeHeaderText(value)) {
            _ready.push_back({id, std::move(onDone),
                              HttpResponse::Failure(HttpErrorKind::InvalidRequest, "invalid header: " + name)});
            return id;
        }
    }
    if (!IsSafeHeaderText(request.url)) {
        _ready.push_back({id, std::move(onDone), HttpResponse::Failure(HttpErrorKind::InvalidRequest, "malformed address")});
        return id;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    // Moved in before any option is set, because curl is given pointers into this copy.
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    transfer->easy = curl_easy_init();
    if (!_multi || !transfer->easy) {
        _ready.push_back({id, std::move(transfer->onDone), HttpResponse::Failure(HttpErrorKind::Other, "cannot create transfer")});
        return id;
    }

    CURL* easy = transfer->easy;
    const HttpRequest& req = transfer->request;
    // Lets Poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (const long ms = ToMilliseconds(req.timeout); ms > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    if (const long s = ToWholeSeconds(req.readWriteTimeout); s > 0) {
        // Below 1 byte per second for s seconds counts as stalled; curl then reports a timeout,
        // which KindOf() maps to Timeout.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, s);
    }

    switch (req.method) {
    case HttpMethod::Get:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    case HttpMethod::Put:
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Transfer::OnUpload);
        curl_easy_setopt(easy, CURLOPT_READDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        break;
    case HttpMethod::Post:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain NUL bytes. curl does not copy POSTFIELDS, so the
        // body must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req.body.data());
        break;
    }

    // The body is always sent at once; waiting for "100 Continue" only costs a round trip.
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    for (const auto& [name, value] : req.headers) {
        // "Name;" is curl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) {
        // The transfer never entered _active, so returning frees it; only the completion is
        // carried over.
        _ready.push_back({id, std::move(transfer->onDone), HttpResponse::Failure(HttpErrorKind::Other, "cannot start transfer")});
        return id;
    }
    _active.emplace(id, std::move(transfer));
    return id;
}

// Only running transfers can be cancelled. One that already sits in _ready keeps the outcome it
// has, and a second cancel finds nothing.
void HttpClient::Cancel(RequestId id)
{
    const auto it = _active.find(id);
    if (it == _active.end())
        return;
    curl_multi_remove_handle(Multi(_multi), it->second->easy);
    _ready.push_back({id, std::move(it->second->onDone), HttpResponse::Failure(HttpErrorKind::Cancelled, "cancelled")});
    _active.erase(it);
}

void HttpClient::Abandon(RequestId id)
{
    if (const auto it = _active.find(id); it != _active.end()) {
        curl_multi_remove_handle(Multi(_multi), it->second->easy);
        _active.erase(it);
    }
    std::erase_if(_ready, [id](const Delivery& d) { return d.id == id; });
    for (Delivery& d : _delivering) {
        // Cleared rather than erased, because Poll() may be walking _delivering by index when a
        // completion calls this.
        if (d.id == id)
            d.onDone = nullptr;
    }
}

void HttpClient::Poll()
{
    // A completion that calls Poll() returns here at once, so _delivering is not replaced under
    // the outer loop. Reset lowers the flag even when a completion throws.
    if (_polling)
        return;
    _polling = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_polling};

    if (_multi && !_active.empty()) {
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(_multi), &queued)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &transfer);
            const CURLcode code = msg->data.result;
            long status = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            HttpResponse response = std::move(transfer->response);
            response.statusCode = static_cast<int>(status);
            response.error = KindOf(code);
            // curl's detailed message is preferred, with the generic text as fallback. It has to
            // be read before the erase below frees the buffer.
            if (code != CURLE_OK)
                response.errorMessage = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(code);
            curl_multi_remove_handle(Multi(_multi), msg->easy_handle);
            const RequestId id = transfer->id;
            Completion onDone = std::move(transfer->onDone);
            _active.erase(id); // frees the transfer; msg stays valid until the next info_read
            _ready.push_back({id, std::move(onDone), std::move(response)});
        }
    }

    _delivering.clear();
    // Leaves _ready empty to collect whatever the completions start, refuse or cancel; that waits
    // for the next Poll().
    _delivering.swap(_ready);
    // Counts the entries already taken. If the second of five completions throws, next is 2 and
    // the last three go back to the front of _ready, ahead of newer outcomes.
    std::size_t next = 0;
    struct Requeue {
        HttpClient& self;
        std::size_t& next;
        ~Requeue()
        {
            // A completion that threw leaves the rest for the next Poll() rather than losing them.
            if (next < self._delivering.size())
                self._ready.insert(self._ready.begin(), std::make_move_iterator(self._delivering.begin() + static_cast<std::ptrdiff_t>(next)),
                                   std::make_move_iterator(self._delivering.end()));
            self._delivering.clear();
        }
    } requeue{*this, next};
    while (next < _delivering.size()) {
        // Taken out first: the completion may abandon or start other transfers.
        Completion onDone = std::move(_delivering[next].onDone);
        HttpResponse response = std::move(_delivering[next].response);
        // A moved-from std::function may still hold something, so the slot is emptied explicitly.
        _delivering[next].onDone = nullptr;
        // Advanced before the call, so a completion that throws is not queued again.
        ++next;
        if (onDone)
            onDone(std::move(response));
    }
}

// A finished transfer counts until Poll() takes up its delivery.
std::size_t HttpClient::PendingCount() const { return _active.size() + _ready.size(); }

} // namespace engine
