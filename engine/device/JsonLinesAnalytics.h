#pragma once

#include <filesystem>
#include <optional>

#include "engine/device/IAnalytics.h"

namespace engine {

// Appends each event as one JSON object per line to "analytics.jsonl" in the data folder:
// {"time":"<UTC ISO 8601>","event":"<name>","parameters":{"<name>":<value>,...}}.
// Available when that file can be opened for appending.
class JsonLinesAnalytics : public IAnalytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // Without a path, the file in the data folder at the time of first use.
    explicit JsonLinesAnalytics(std::optional<std::filesystem::path> path = std::nullopt) : _path(std::move(path)) {}

    void CheckDependencies(std::function<void(AnalyticsStatus)> onDone) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    const std::filesystem::path& Path() const;

private:
    bool Append(const std::string& line) const;

    mutable std::optional<std::filesystem::path> _path;
};

} // namespace engine
