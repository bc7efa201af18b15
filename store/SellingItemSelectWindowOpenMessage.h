#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The window that picks a table's item opened.
struct SellingItemSelectWindowOpenMessage {};

} // namespace Korvane::Scripts::Scenes::Store
