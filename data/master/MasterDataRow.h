#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/master/MasterDataError.h"
#include "data/master/types/EnumMembers.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One sheet row as the import reads it: cells by column name, with the parse rules every table
// shares. Any failure throws MasterDataError naming the sheet's file, the row's line and the
// column.
class MasterDataRow {
public:
    // Column name to cell index, built once per sheet from its header.
    class Columns {
    public:
        explicit Columns(const std::vector<std::string>& header);
        const std::size_t* Find(std::string_view column) const;

    private:
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
        };
        std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _index;
    };

    MasterDataRow(const Columns& columns, const std::vector<std::string>& cells, std::string_view address, int line)
        : _columns(columns), _cells(cells), _address(address), _line(line) {}

    // Plain text: the cell unchanged.
    const std::string& Text(std::string_view column) const;
    // A decimal integer (surrounding blanks and a sign allowed).
    int32_t Int(std::string_view column) const;
    // A decimal number.
    float Float(std::string_view column) const;
    // An enumeration member, by name or by number.
    template <class E>
    E Enum(std::string_view column) const {
        const std::string& cell = Text(column);
        if (auto value = Types::ParseEnumMember<E>(Trimmed(cell))) return *value;
        Fail(column, "\"" + cell + "\" is not a member of the column's enumeration");
    }
    // The texts of "<name>_ja" and "<name>_en", Japanese first.
    System::LocalizedString Localized(std::string_view name) const;

    std::string_view Address() const { return _address; }
    int Line() const { return _line; }

    [[noreturn]] void Fail(std::string_view column, const std::string& what) const;

private:
    static std::string_view Trimmed(std::string_view text);

    const Columns& _columns;
    const std::vector<std::string>& _cells;
    std::string_view _address;
    int _line;
};

} // namespace Korvane::Scripts::MasterData
