#pragma once

#include "engine/ui/Image.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

// The tick of the party window's toggles.
struct TogglePop {
    // Shows the tick at scale 1; with `pop` it starts at 1.5 and springs back in 0.15 s.
    static void ShowTick(engine::Image* tick, bool pop);
};

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
