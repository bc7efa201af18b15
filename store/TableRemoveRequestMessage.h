#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The table's units back to the storage.
struct TableRemoveRequestMessage {
    int TableId = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
