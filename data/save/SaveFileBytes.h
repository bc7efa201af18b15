#pragma once

#include <optional>
#include <string>

namespace Korvane::Scripts::SaveData {

// A save file's raw content as read for the transfer: no file at all is not the same as a file
// that is there and could not be read.
struct SaveFileBytes {
    bool exists = false;
    std::optional<std::string> bytes; // set only when the file exists and was read

    bool Unreadable() const { return exists && !bytes; }
};

} // namespace Korvane::Scripts::SaveData
