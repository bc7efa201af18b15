#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The customer spawner of a newly entered store is running: the balloon count starts afresh.
struct CustomerSpawnerInitializedMessage {};

} // namespace Korvane::Scripts::Scenes::Store
