/*
 * Both entry points call the device service directly, without going through
 * LocalNotificationManager or its singleton.
 */
#include "services/notifications/MarquetNotificationSender.h"

#include "engine/device/DeviceServices.h"

namespace Korvane::Marquet {

void MarquetNotificationSender::Send() { engine::LocalNotifications().CancelAll(); }

void MarquetNotificationSender::Remove() { engine::LocalNotifications().CancelAll(); }

} // namespace Korvane::Marquet
