/*
 * Carries JSON requests and raw file transfers to one backend over HTTP. Post and Get put the
 * origin before a path and turn the reply into an Answer through Read; PutBlob and GetBlob take a
 * full address and refuse it unless IsOwnAddress accepts it. The stored session is shared by these
 * calls, and while it is empty they go out without an Authorization header. ParseTime and
 * FormatTime convert between DateTime and the UTC text form used in the JSON bodies.
 */
#include "services/server/BackendConnection.h"

#include <chrono>
#include <cstdio>

#include "engine/net/Http.h"

namespace Korvane::Scripts {

using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using nlohmann::json;

engine::HttpHeaders BackendConnection::Headers(bool withSession) const {
    engine::HttpHeaders headers{{"Content-Type", "application/json"}};
    if (withSession && !_session.empty()) headers.emplace_back("Authorization", "Bearer " + _session);
    return headers;
}

BackendConnection::Answer BackendConnection::Read(const HttpResponse& response) {
    Answer answer;
    answer.status = response.statusCode;
    // With exceptions off, malformed text comes back as discarded; answer.body then stays null, as
    // it does for an array or a bare value.
    json body = json::parse(response.body, nullptr, false);
    if (!body.is_discarded() && body.is_object()) answer.body = std::move(body);
    if (response.IsSuccess() && answer.body.is_object()) return answer;
    std::string error;
    if (auto it = answer.body.find("error"); answer.body.is_object() && it != answer.body.end() && it->is_string()) {
        error = it->get<std::string>();
    }
    // The backend's own text wins, then the transport's message, then a built one, so a failed
    // Read never leaves error empty. A 2xx reply of [1] with no transport message ends as "the
    // answer is not a JSON object".
    if (error.empty()) error = response.errorMessage;
    if (error.empty()) error = response.IsSuccess() ? "the answer is not a JSON object" : "HTTP " + std::to_string(response.statusCode);
    answer.error = error;
    return answer;
}

engine::Task<BackendConnection::Answer> BackendConnection::Post(std::string path, json body, bool withSession) const {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = _origin + path;
    request.headers = Headers(withSession);
    request.body = body.dump();
    request.timeout = CatalogTimeout;
    co_return Read(co_await engine::Http().SendAsync(std::move(request)));
}

engine::Task<BackendConnection::Answer> BackendConnection::Get(std::string path) const {
    HttpRequest request;
    request.url = _origin + path;
    request.headers = Headers(true);
    request.timeout = CatalogTimeout;
    co_return Read(co_await engine::Http().SendAsync(std::move(request)));
}

// The slash right after the origin keeps out a longer host name that merely starts with the same
// text. The bare origin is refused too, and an empty origin matches nothing.
bool BackendConnection::IsOwnAddress(const std::string& url) const {
    return !_origin.empty() && url.size() > _origin.size() && url.compare(0, _origin.size(), _origin) == 0 &&
           url[_origin.size()] == '/';
}

engine::Task<std::string> BackendConnection::PutBlob(std::string url, std::string bytes) const {
    if (!IsOwnAddress(url)) co_return "the upload address is not the backend's";
    HttpRequest request;
    request.method = HttpMethod::Put;
    request.url = std::move(url);
    request.headers = {{"Content-Type", "application/octet-stream"}, {"comp", "blob"}, {"x-ms-blob-type", "blockblob"}};
    if (!_session.empty()) request.headers.emplace_back("Authorization", "Bearer " + _session);
    request.body = std::move(bytes);
    request.timeout = TransferTimeout;
    request.readWriteTimeout = TransferTimeout;
    const HttpResponse response = co_await engine::Http().SendAsync(std::move(request));
    // A 2xx upload succeeds whatever its body holds. Read would call a non-JSON body a failure, so
    // it is used here only to word the error.
    if (response.IsSuccess()) co_return "";
    co_return Read(response).error;
}

engine::Task<std::optional<std::string>> BackendConnection::GetBlob(std::string url) const {
    if (!IsOwnAddress(url)) co_return std::nullopt;
    HttpRequest request;
    request.url = std::move(url);
    request.headers = Headers(true);
    request.timeout = TransferTimeout;
    request.readWriteTimeout = TransferTimeout;
    HttpResponse response = co_await engine::Http().SendAsync(std::move(request));
    // A body of exactly 4,194,304 bytes still passes; one byte more gives nothing, not a shortened
    // body.
    if (!response.IsSuccess() || response.body.size() > MaxDownloadBytes) co_return std::nullopt;
    co_return std::move(response.body);
}

std::optional<engine::DateTime> BackendConnection::ParseTime(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milli = 0;
    char zone = 0;
    // The length check refuses text after the Z, which sscanf alone would let pass.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &year, &month, &day, &hour, &minute, &second, &milli,
                    &zone) != 8 || zone != 'Z' || text.size() != 24) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || year < 1970) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // Day 1 at 03:04:05.678 is 27 hours, then 1,624 minutes, then 97,440,000 + 5,000 + 678 =
    // 97,445,678 ms.
    const std::int64_t ms = ((days * 24 + hour) * 60 + minute) * 60'000LL + second * 1000LL + milli;
    try {
        return engine::DateTime::FromUnixMilliseconds(ms);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The Z is written without any conversion, so the time has to be in UTC already.
std::string BackendConnection::FormatTime(engine::DateTime time) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second(), time.Millisecond());
    return text;
}

} // namespace Korvane::Scripts
