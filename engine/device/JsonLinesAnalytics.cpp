/*
 * Writes each analytics event as a line of JSON at the end of a file. LogEvent builds the line and
 * Append opens, writes and closes the file for each call, so no descriptor is held between events.
 * The dependency check uses the same Append, so it tests the path that events will take.
 */
#include "engine/device/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"

namespace engine {

namespace {

DateTime Now()
{
    if (Engine* engine = Engine::TryCurrent())
        return engine->clock().UtcNow();
    return SystemClock().UtcNow();
}

} // namespace

const std::filesystem::path& JsonLinesAnalytics::Path() const
{
    if (!_path)
        _path = DataFolder::Path() / FileName;
    return *_path;
}

bool JsonLinesAnalytics::Append(const std::string& line) const
{
    // One write() on an O_APPEND descriptor: a line is never interleaved with or split by another.
    const int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* p = line.data();
    size_t left = line.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // close() stands first so that it runs after a failed write too; its own error also counts as
    // failure.
    return ::close(fd) == 0 && ok;
}

void JsonLinesAnalytics::CheckDependencies(std::function<void(AnalyticsStatus)> onDone)
{
    // An empty line skips the write loop, so this only opens and closes the file, creating it if
    // it is missing.
    const bool writable = Append("");
    if (onDone)
        onDone(writable ? AnalyticsStatus::Available : AnalyticsStatus::Unavailable);
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    // The ordered type keeps keys in insertion order: time, event, parameters.
    nlohmann::ordered_json event;
    event["time"] = Now().ToString();
    event["event"] = std::string(name);
    // Starts as an object so that an event without parameters gets {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    event["parameters"] = std::move(values);
    // Undeliverable events are the sink's own concern: a failed append is dropped.
    Append(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace engine
