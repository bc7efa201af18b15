#pragma once

#include <string>

#include "data/master/types/RewardBonusCategory.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::MasterData::Types {

class RewardBonusCategoryExtension {
public:
    // The offer's text ("Reward/<member>"). Both throw std::out_of_range naming "category" for a
    // value outside 1 to 5.
    static std::string GetText(RewardBonusCategory category);
    // The least time after the bonus was last enabled before it may be offered again.
    static engine::TimeSpan GetCoolTime(RewardBonusCategory category);
};

} // namespace Korvane::Scripts::MasterData::Types
