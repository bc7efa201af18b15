/*
 * Passes notification requests on to the runtime's service and keeps no state of its own.
 * Constructing an instance registers the channel that Send names, so construction has to come
 * before scheduling.
 */
#include "services/notifications/AndroidLocalNotification.h"

#include "engine/device/DeviceServices.h"

namespace Korvane::Scripts::Utility::Native {

AndroidLocalNotification::AndroidLocalNotification() {
    engine::LocalNotifications().RegisterChannel(
        engine::NotificationChannel{ChannelId, "ゲーム進行のお知らせ", "時間経過によるゲームの進行をお知らせします。"});
}

engine::Task<> AndroidLocalNotification::RequestAuthorization() {
    // The outcome is not returned; Authorized() asks the service for it afterwards.
    co_await engine::LocalNotifications().RequestPermissionAsync();
}

void AndroidLocalNotification::Send(const std::string& identifier, const std::string& title, const std::string& message,
                                    engine::TimeSpan timeToFire) {
    engine::LocalNotifications().Schedule(identifier, title, message, timeToFire, ChannelId);
}

// Works on the whole service, not on identifiers given to Send.
void AndroidLocalNotification::RemoveAll() { engine::LocalNotifications().CancelAll(); }

bool AndroidLocalNotification::Authorized() const { return engine::LocalNotifications().IsPermitted(); }

} // namespace Korvane::Scripts::Utility::Native
