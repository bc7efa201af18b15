/*
 * Binds the manager to the Android implementation on construction; no setter swaps it later.
 */
#include "services/notifications/LocalNotificationManager.h"

#include "services/notifications/AndroidLocalNotification.h"

namespace Korvane::Scripts::Utility::Native {

LocalNotificationManager::LocalNotificationManager() : _localNotification(std::make_unique<AndroidLocalNotification>()) {}

} // namespace Korvane::Scripts::Utility::Native
