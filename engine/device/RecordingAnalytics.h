/*
 * Keeps analytics in memory so that a test can read back the logged events and the number of
 * dependency checks. The check answers inside the call, with the status set beforehand.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/IAnalytics.h"

namespace engine {

class RecordingAnalytics : public IAnalytics {
public:
    class Event {
    public:
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void CheckDependencies(std::function<void(AnalyticsStatus)> onDone) override
    {
        ++_checkCount;
        if (onDone)
            onDone(_status);
    }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override
    {
        // Recorded whatever _status says, since events are accepted regardless of the check.
        _events.push_back({std::string(name), parameters});
    }

    void SetStatus(AnalyticsStatus status) { _status = status; }
    int CheckCount() const { return _checkCount; }
    const std::vector<Event>& Events() const { return _events; }

private:
    AnalyticsStatus _status = AnalyticsStatus::Available;
    int _checkCount = 0;
    std::vector<Event> _events;
};

} // namespace engine
