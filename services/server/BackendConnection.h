#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/net/HttpResponse.h"
#include "engine/task/Task.h"

namespace Korvane::Scripts {

// The backend's address and this run's session, shared by the client and its transfer helper.
// Every answer that is not a 2xx JSON object reads as a failure with a non-empty error.
class BackendConnection {
public:
    static constexpr std::size_t MaxDownloadBytes = 4u << 20;
    static inline const engine::TimeSpan CatalogTimeout = engine::TimeSpan::FromSeconds(15);
    static inline const engine::TimeSpan TransferTimeout = engine::TimeSpan::FromSeconds(60);

    struct Answer {
        std::string error; // "" on success
        nlohmann::json body;
        int status = 0;
    };

    explicit BackendConnection(std::string origin) : _origin(std::move(origin)) {}

    const std::string& Origin() const { return _origin; }
    void SetOrigin(std::string origin) { _origin = std::move(origin); }
    void SetSession(std::string token) { _session = std::move(token); }
    bool HasSession() const { return !_session.empty(); }

    engine::Task<Answer> Post(std::string path, nlohmann::json body, bool withSession = true) const;
    engine::Task<Answer> Get(std::string path) const;
    // A PUT of raw bytes to an address of this backend; the error names what failed.
    engine::Task<std::string> PutBlob(std::string url, std::string bytes) const;
    // The body of a GET to an address of this backend, at most MaxDownloadBytes; nothing on any failure.
    engine::Task<std::optional<std::string>> GetBlob(std::string url) const;
    // Only this backend's own addresses receive the session.
    bool IsOwnAddress(const std::string& url) const;

    static std::optional<engine::DateTime> ParseTime(const nlohmann::json& value);
    static std::string FormatTime(engine::DateTime time);
    static Answer Read(const engine::HttpResponse& response);

private:
    engine::HttpHeaders Headers(bool withSession) const;

    std::string _origin;
    std::string _session;
};

} // namespace Korvane::Scripts
