#pragma once

#include "data/master/InteriorData.h"

namespace Korvane::Scripts::Scenes::Store {

// An interior was put in the store (also the one already there, tapped again).
struct InteriorChangeMessage {
    const MasterData::InteriorData* Interior = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
