#pragma once

#include <string>

#include "data/master/types/InteriorCategory.h"

namespace Korvane::Scripts::MasterData::Types {

class InteriorCategoryExtensions {
public:
    // The category's tab text ("Interior/<member>"); "Invalid", not localised, for anything else.
    static std::string ToLocalizedString(InteriorCategory category);
};

} // namespace Korvane::Scripts::MasterData::Types
