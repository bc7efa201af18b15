#pragma once

#include "data/master/types/InteriorCategory.h"

namespace Korvane::Scripts::Scenes::Store {

// The category whose tab of the interior window is now selected.
struct InteriorTabSelectedMessage {
    MasterData::Types::InteriorCategory InteriorCategory;
};

} // namespace Korvane::Scripts::Scenes::Store
