#pragma once

#include "engine/device/IAnalytics.h"
#include "engine/device/IHaptics.h"
#include "engine/device/ILocalNotifications.h"
#include "engine/device/IPreferences.h"
#include "engine/device/IStoreReview.h"
#include "engine/device/IUrlOpener.h"

namespace engine {

// The current engine's device services. Whatever was installed with SetService<IFoo>() is used;
// otherwise the desktop implementation is installed on first use (the store review then has no
// pages configured). Reachability and device info are plain services:
// Service<NetworkReachability>(), Service<DeviceInfo>().
IHaptics& Haptics();
IUrlOpener& UrlOpener();
IPreferences& Preferences();
ILocalNotifications& LocalNotifications();
IStoreReview& StoreReview();
IAnalytics& Analytics();

} // namespace engine
