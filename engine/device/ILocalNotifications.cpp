/*
 * Wraps the permission callback in a task and gives implementations a shared source of the current
 * UTC time.
 */
#include "engine/device/ILocalNotifications.h"

#include "engine/task/TaskCompletionSource.h"

namespace engine {

Task<bool> ILocalNotifications::RequestPermissionAsync()
{
    TaskCompletionSource<bool> done;
    RequestPermission([done](bool granted) mutable { done.TrySetResult(granted); });
    return done.Task();
}

DateTime ILocalNotifications::Now()
{
    // A running engine's clock takes precedence over the system's.
    if (Engine* engine = Engine::TryCurrent())
        return engine->clock().UtcNow();
    return SystemClock().UtcNow();
}

} // namespace engine
