#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "store/adviser/StoreAdviser.h"
#include "store/adviser/StoreMaster.h"

namespace Korvane::Scripts::Scenes::Store {

// The adviser menu's template at its address, and the adviser and the store master in the
// store's world.
class AdviserTemplates {
public:
    AdviserTemplates() = delete;
    static void Register();
    static StoreAdviser* BuildAdviser(engine::Transform* world, engine::Vector3 position);
    static StoreMaster* BuildStoreMaster(engine::Transform* world, engine::Vector3 position);
};

} // namespace Korvane::Scripts::Scenes::Store
