/*
 * Ties the achievement rows to their sheet and asset; import, id map and lookups come from
 * MasterDataBase.
 */
#pragma once

#include <string>

#include "data/master/AchievementData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The achievements.
class MasterDataAchievement : public MasterDataBase<AchievementData> {
public:
    static constexpr const char* ExcelSheetName = "称号";
    // Static so that MD can name the asset without a virtual call.
    static constexpr const char* AssetFilePath = "MasterData/achievement_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
