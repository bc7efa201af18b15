#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The running fever's time ran out.
struct FeverEndMessage {};

} // namespace Korvane::Scripts::Scenes::Store
