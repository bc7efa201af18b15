#pragma once

#include <string>

#include "data/master/types/HowToGetType.h"

namespace Korvane::Scripts::MasterData::Types {

class HowToGetTypeExtensions {
public:
    // Where an item is obtained: the dungeon's or the shop's name in the current language;
    // "Invalid" for anything else. Throws engine::KeyNotFoundException for a missing row.
    static std::string GetName(HowToGetType type);
};

} // namespace Korvane::Scripts::MasterData::Types
