#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The table is no longer selected.
struct TableItemDeselectMessage {
    int TableId = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
