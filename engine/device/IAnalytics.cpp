/*
 * Turns the callback form of the dependency check into a task that completes with the reported
 * status.
 */
#include "engine/device/IAnalytics.h"

#include "engine/task/TaskCompletionSource.h"

namespace engine {

Task<AnalyticsStatus> IAnalytics::CheckDependenciesAsync()
{
    TaskCompletionSource<AnalyticsStatus> done;
    CheckDependencies([done](AnalyticsStatus status) mutable { done.TrySetResult(status); });
    return done.Task();
}

} // namespace engine
