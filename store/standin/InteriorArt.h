#pragma once

#include "engine/core/Transform.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

// Stand-in until the chosen interiors are drawn: the store scene calls Build once to lay out the
// number-1 wallpaper, floor, mat and furniture as fixed pictures under the interior's root.
// Nothing else refers to them.
class InteriorArt {
public:
    InteriorArt() = delete;

    static void Build(engine::Transform* interior);
};

} // namespace Korvane::Scripts::Scenes::Store::StandIn
