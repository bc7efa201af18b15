#pragma once

namespace Korvane::Scripts::Scenes::Store {

// One unit less on the table, back to the storage.
struct TableMinusRequestMessage {
    int TableId = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
