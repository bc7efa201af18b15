#include "engine/device/ILocalNotifications.h"

namespace engine {

DateTime ILocalNotifications::Now()
{
    if (Engine* engine = Engine::TryCurrent())
        return engine->clock().UtcNow();
    return SystemClock().UtcNow();
}

} // namespace engine
