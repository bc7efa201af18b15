#pragma once

namespace Korvane::Scripts::Scenes::Common {

// The orders an item list can be shown in.
enum class ItemSort : int { New = 0, Price = 1, PriceDescending = 2, Stock = 3, No = 4, NoDescending = 5, Recommendation = 6 };

} // namespace Korvane::Scripts::Scenes::Common
