#pragma once

namespace Korvane::Scripts::Scenes::Store {

// One more unit on the table, from the storage.
struct TablePlusRequestMessage {
    int TableId = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
