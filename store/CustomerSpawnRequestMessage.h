#pragma once

namespace Korvane::Scripts::Scenes::Store {

// One more visitor, whatever the spawner's pause.
struct CustomerSpawnRequestMessage {};

} // namespace Korvane::Scripts::Scenes::Store
