#pragma once

#include "data/master/AchievementData.h"

namespace Korvane::Scripts::Scenes::Common {

// How far the save has come toward one achievement row. Reads the records at call time and
// never changes them. A category outside 0 to 33 throws std::out_of_range; an unknown id in
// SubCategory throws the lookup error of its table or record.
class AchievementProgressChecker {
public:
    AchievementProgressChecker() = delete;

    static int GetProgressValue(const MasterData::AchievementData& achievementData);
    // The progress value, at most the row's required value.
    static int GetRoundedProgressValue(const MasterData::AchievementData& achievementData);
    static bool IsConditionCleared(const MasterData::AchievementData& achievementData);
};

} // namespace Korvane::Scripts::Scenes::Common
