/*
 * Gives each device service one access point with a desktop fallback. The accessors all go through
 * InstalledOr, which asks the current engine for the interface and installs the default only when
 * none is there. A replacement set before the first use therefore keeps the default from being
 * built.
 */
#include "engine/device/DeviceServices.h"

#include "engine/device/DesktopHaptics.h"
#include "engine/device/DesktopLocalNotifications.h"
#include "engine/device/DesktopStoreReview.h"
#include "engine/device/JsonFilePreferences.h"
#include "engine/device/JsonLinesAnalytics.h"
#include "engine/device/SystemUrlOpener.h"

namespace engine {

namespace {

// Takes a factory rather than a finished object, so nothing is constructed when a service is
// already installed.
template <class Interface, class Make>
Interface& InstalledOr(Make make)
{
    Engine& engine = Engine::Current();
    if (Interface* installed = engine.TryService<Interface>())
        return *installed;
    // Registered under the interface type, the same type TryService asks for, so the next call
    // finds it.
    return engine.SetService<Interface>(make());
}

} // namespace

IHaptics& Haptics()
{
    return InstalledOr<IHaptics>([] { return std::make_unique<DesktopHaptics>(); });
}

IUrlOpener& UrlOpener()
{
    return InstalledOr<IUrlOpener>([] { return std::make_unique<SystemUrlOpener>(); });
}

IPreferences& Preferences()
{
    return InstalledOr<IPreferences>([] { return std::make_unique<JsonFilePreferences>(); });
}

ILocalNotifications& LocalNotifications()
{
    return InstalledOr<ILocalNotifications>(
        [] { return std::make_unique<DesktopLocalNotifications>(); });
}

IStoreReview& StoreReview()
{
    return InstalledOr<IStoreReview>(
        [] { return std::make_unique<DesktopStoreReview>(StorePageSettings{}); });
}

IAnalytics& Analytics()
{
    return InstalledOr<IAnalytics>([] { return std::make_unique<JsonLinesAnalytics>(); });
}

} // namespace engine
