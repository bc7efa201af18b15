#pragma once

#include "engine/device/FrameHookRegistration.h"
#include "engine/device/ILocalNotifications.h"

namespace engine {

// Keeps the schedule in memory and records every call. The permission question is answered on
// the next frame with the answer the test set (and that answer becomes the permission state).
class RecordingLocalNotifications : public ILocalNotifications {
public:
    RecordingLocalNotifications() : _hook(FramePhase::Scheduler, [this] { Poll(); }) {}

    void RegisterChannel(const NotificationChannel& channel) override { _channels.push_back(channel); }
    void Schedule(const std::string& identifier, const std::string& title, const std::string& text, TimeSpan delay,
                  const std::string& channelId) override;
    void CancelAll() override
    {
        ++_cancelAllCount;
        _pending.clear();
    }
    void RequestPermission(std::function<void(bool granted)> onDone) override;
    bool IsPermitted() const override { return _permitted; }
    std::vector<ScheduledNotification> Pending() const override { return _pending; }

    void SetPermitted(bool permitted) { _permitted = permitted; }
    void SetPermissionAnswer(bool granted) { _answer = granted; }
    // Answers the outstanding permission questions (also done each frame when an engine runs).
    void Poll();

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // Every Schedule call, in order, including those replaced or cancelled since.
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    int CancelAllCount() const { return _cancelAllCount; }
    int PermissionRequestCount() const { return _permissionRequestCount; }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _pending;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<std::function<void(bool)>> _questions;
    int _cancelAllCount = 0;
    int _permissionRequestCount = 0;
    bool _permitted = true;
    bool _answer = true;
    FrameHookRegistration _hook;
};

} // namespace engine
