#pragma once

namespace Korvane::Scripts::SaveData {

// How a read of a save file went.
enum class SaveDataReadCondition : int {
    Success = 0,  // read as it was
    Failed = 1,   // nothing to read: neither the file nor its backup is there
    Restored = 2, // read from the backup copy, which was put back in place of the file
    // A file or backup is there but could not be read (no access, an I/O error, too large, or
    // damaged without a backup that reads): both were left as they were, and the records keep
    // their values.
    Unread = 3,
};

} // namespace Korvane::Scripts::SaveData
