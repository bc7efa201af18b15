#pragma once

#include <string>

#include "data/rules/ItemSort.h"

namespace Korvane::Scripts::Scenes::Common {

class ItemSortExtensions {
public:
    ItemSortExtensions() = delete;

    // The order's label in the current language, the term "ItemSort/<member name>". Throws
    // engine::KeyNotFoundException for a value that is no member.
    static std::string GetName(ItemSort sort);
};

} // namespace Korvane::Scripts::Scenes::Common
