/*
 * Turns a source into a display name by testing which number range it falls in and looking up the
 * matching master row.
 */
#include "data/master/types/HowToGetTypeExtensions.h"

#include "data/master/MD.h"

namespace Korvane::Scripts::MasterData::Types {

std::string HowToGetTypeExtensions::GetName(HowToGetType type) {
    const int value = static_cast<int>(type);
    if (value >= static_cast<int>(HowToGetType::Dungeon1) && value <= static_cast<int>(HowToGetType::Dungeon7)) {
        return MD::Dungeon().GetData(value).Name().Get();
    }
    if (value >= static_cast<int>(HowToGetType::Shop1) && value <= static_cast<int>(HowToGetType::Shop4)) {
        // Shop numbers follow the last dungeon, so subtracting Dungeon7 gives the shop id: Shop3
        // is 10, and 10 - 7 = 3.
        return MD::Shop().GetData(value - static_cast<int>(HowToGetType::Dungeon7)).Name().Get();
    }
    return "Invalid";
}

} // namespace Korvane::Scripts::MasterData::Types
