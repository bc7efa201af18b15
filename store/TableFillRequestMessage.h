#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The table filled from the storage, as far as it and the storage allow.
struct TableFillRequestMessage {
    int TableId = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
