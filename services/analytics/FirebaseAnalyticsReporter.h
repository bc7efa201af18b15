#pragma once

#include "engine/task/Task.h"

namespace Korvane::Marquet::Analytics {

// The game's analytics reports. The events themselves come with the online services; start-up
// only needs the service ready.
class FirebaseAnalyticsReporter {
public:
    FirebaseAnalyticsReporter() = delete;

    // Completes at once: no report is sent yet, so nothing needs checking.
    static engine::Task<> InitializeAsync();
};

} // namespace Korvane::Marquet::Analytics
