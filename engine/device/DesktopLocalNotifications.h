#pragma once

#include <filesystem>
#include <optional>

#include "engine/device/FrameHookRegistration.h"
#include "engine/device/ILocalNotifications.h"

namespace engine {

// The desktop has no notification centre of its own: the schedule is kept in
// "notifications.json" in the data folder, and while the game runs, each frame hands the notices
// that fell due (oldest first) to the delivery handler, which the front end may show; without one
// a notice is shown as a line on stderr. A delivered notice leaves the schedule. A desktop asks
// nobody for permission: it is what the constructor says.
class DesktopLocalNotifications : public ILocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";
    using DeliveryHandler = std::function<void(const ScheduledNotification&)>;

    // Without a path, the file in the data folder at the time of first use.
    explicit DesktopLocalNotifications(std::optional<std::filesystem::path> path = std::nullopt, bool permitted = true);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const std::string& identifier, const std::string& title, const std::string& text, TimeSpan delay,
                  const std::string& channelId) override;
    void CancelAll() override;
    void RequestPermission(std::function<void(bool granted)> onDone) override;
    bool IsPermitted() const override { return _permitted; }
    std::vector<ScheduledNotification> Pending() const override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // An empty handler brings back the stderr line.
    void SetDeliveryHandler(DeliveryHandler handler) { _onDelivered = std::move(handler); }
    // Called once per frame (by the engine when one was running at construction).
    void Poll();

    const std::filesystem::path& Path() const;

private:
    void Load() const;
    void Store() const;

    mutable std::optional<std::filesystem::path> _path;
    mutable bool _loaded = false;
    mutable std::vector<ScheduledNotification> _pending;
    std::vector<NotificationChannel> _channels;
    std::vector<std::function<void(bool)>> _permissionRequests;
    bool _permitted;
    DeliveryHandler _onDelivered;
    FrameHookRegistration _hook;
};

} // namespace engine
