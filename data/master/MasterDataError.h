#pragma once

#include <stdexcept>
#include <string>

namespace Korvane::Scripts::MasterData {

// A table whose sheet breaks the import rules: a missing column, a cell that does not parse, a
// duplicate id. The message names the file, the line and the column.
class MasterDataError : public std::runtime_error {
public:
    explicit MasterDataError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Korvane::Scripts::MasterData
