#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/task/Task.h"

namespace engine {
class Component;
}

namespace Korvane::Marquet {

// The sold-out notice: one local notification for when the background sale has emptied the tables.
class MarquetNotificationSender {
public:
    MarquetNotificationSender() = delete;

    // Asks the player for permission; the question is stepped on the caller's frames.
    static engine::Task<> RequestAuthorization(engine::Component& component);
    static bool Authorized();
    // Withdraws every notice, then schedules the sold-out notice when allowed and due.
    static void Send();
    static void Remove();
    static engine::TimeSpan CalculateSoldOutTime() { return engine::TimeSpan::FromSeconds(5); }

private:
    static void SendSoldOutNotification();
};

} // namespace Korvane::Marquet
