/*
 * Stands in for a notification backend: requests complete, sends are dropped and permission reads
 * as granted.
 */
#pragma once

#include "engine/task/Task.h"
#include "services/notifications/LocalNotificationManager.h"

namespace Korvane::Scripts::Utility::Native {

// Notifications that go nowhere and are always allowed.
class DummyNotification : public LocalNotificationManager::ILocalNotification {
public:
    // Waits one frame, so a caller still goes through a real suspension.
    engine::Task<> RequestAuthorization() override { co_await engine::NextFrame(); }
    void Send(const std::string&, const std::string&, const std::string&, engine::TimeSpan) override {}
    void RemoveAll() override {}
    bool Authorized() const override { return true; }
};

} // namespace Korvane::Scripts::Utility::Native
