#pragma once

namespace Korvane::Marquet {

// The game's local notifications. For now it only withdraws what is scheduled; the sold-out
// notice comes with the notification settings.
class MarquetNotificationSender {
public:
    MarquetNotificationSender() = delete;

    // Cancels every scheduled notification (and schedules nothing yet).
    static void Send();
    // Cancels every scheduled notification.
    static void Remove();
};

} // namespace Korvane::Marquet
