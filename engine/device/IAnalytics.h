#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/AnalyticsParameter.h"
#include "engine/task/Task.h"

namespace engine {

enum class AnalyticsStatus { Available, Unavailable };

// Where the game's analytics events go. Events are accepted whatever the dependency check said;
// the sink decides what becomes of them, and nothing is reported back.
class IAnalytics : public EngineService {
public:
    // Checks (and where it can, fixes) what the sink needs on this device.
    virtual void CheckDependencies(std::function<void(AnalyticsStatus)> onDone) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;

    // CheckDependencies as a task.
    Task<AnalyticsStatus> CheckDependenciesAsync();
};

} // namespace engine
