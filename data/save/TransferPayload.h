#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Scripts::SaveData {

// The device-transfer payload: a compact JSON object with one member per save file, named by
// the file, holding the file's raw content in standard Base64 with padding.
class TransferPayload {
public:
    // Member name -> raw file content.
    using Files = std::map<std::string, std::string>;

    static std::string Make(const Files& files);
    // The members of a JSON object whose members are all strings, undecoded; nothing for any
    // other text (another JSON value, a member that is not a string, a member given twice, a NUL byte anywhere).
    static std::optional<std::map<std::string, std::string>> ParseMembers(std::string_view json);
};

} // namespace Korvane::Scripts::SaveData
