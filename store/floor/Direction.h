#pragma once

namespace Korvane::Scripts::Scenes::Store {

// Which way a walker faces on its current segment.
enum class Direction : int { Up = 0, Down = 1, Left = 2, Right = 3 };

} // namespace Korvane::Scripts::Scenes::Store
