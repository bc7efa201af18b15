#pragma once

#include "data/master/InteriorData.h"

namespace Korvane::Scripts::Scenes::Store {

// An interior of the interior window was tapped.
struct InteriorClickMessage {
    const MasterData::InteriorData* Interior = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
