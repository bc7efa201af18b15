#pragma once

namespace Korvane::Scripts::Scenes::Store {

// A modal tutorial or story starts: gameplay actors freeze.
struct OnPauseMessage {};

} // namespace Korvane::Scripts::Scenes::Store
