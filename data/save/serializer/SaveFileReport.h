#pragma once

#include <set>
#include <string>
#include <utility>

namespace Korvane::Scripts::SaveData::Serializer {

// Save-file trouble for the runtime's error log. Each is reported once, naming the file and the
// cause, and again only after the same operation on that file has gone well in between, so a
// save that keeps failing (a full disk, a read-only folder) does not flood the log.
class SaveFileReport {
public:
    enum class Kind { Read, Restore, Backup, Write, ReadBytes, WriteBytes };

    void Failed(Kind kind, const std::string& filePath, const std::string& message);
    void Succeeded(Kind kind, const std::string& filePath);

private:
    std::set<std::pair<Kind, std::string>> _reported;
};

} // namespace Korvane::Scripts::SaveData::Serializer
