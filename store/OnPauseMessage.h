#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The store's actors hold still: a story, tutorial or prompt is up.
struct OnPauseMessage {};

} // namespace Korvane::Scripts::Scenes::Store
