#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TimeSpan.h"
#include "engine/device/NotificationChannel.h"
#include "engine/device/ScheduledNotification.h"
#include "engine/task/Task.h"

namespace engine {

// Notices the system shows at a later time, also while the game is not in front.
class ILocalNotifications : public EngineService {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Fires once, `delay` from now by the engine's clock. A notice with the same identifier is
    // replaced.
    virtual void Schedule(const std::string& identifier, const std::string& title, const std::string& text,
                          TimeSpan delay, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    // Asks the player for permission; `onDone` receives the outcome once the question is over
    // (on a later frame, never from inside this call).
    virtual void RequestPermission(std::function<void(bool granted)> onDone) = 0;
    virtual bool IsPermitted() const = 0;
    virtual std::vector<ScheduledNotification> Pending() const = 0;

    // RequestPermission as a task: true when permission was granted.
    Task<bool> RequestPermissionAsync();

protected:
    // The engine's current UTC time; the system clock when no engine runs.
    static DateTime Now();
};

} // namespace engine
