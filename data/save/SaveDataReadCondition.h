#pragma once

namespace Korvane::Scripts::SaveData {

// How a read of a save file went.
enum class SaveDataReadCondition : int {
    Success = 0,  // read as it was
    Failed = 1,   // nothing readable
    Restored = 2, // read from the backup copy, which was put back in place of the file
};

} // namespace Korvane::Scripts::SaveData
