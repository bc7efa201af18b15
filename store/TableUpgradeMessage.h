#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The store bought another step of tables or stock.
struct TableUpgradeMessage {};

} // namespace Korvane::Scripts::Scenes::Store
