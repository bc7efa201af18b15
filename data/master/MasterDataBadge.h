#pragma once

#include <string>

#include "data/master/BadgeData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The six badges.
class MasterDataBadge : public MasterDataBase<BadgeData> {
public:
    static constexpr const char* ExcelSheetName = "バッジ";
    static constexpr const char* AssetFilePath = "MasterData/badge_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    using MasterDataBase<BadgeData>::GetData;
    // The first row of that category; null when there is none. A row with an id outside 1 to 7
    // ahead of the match throws.
    const BadgeData* GetData(BadgeData::Category category) const;
};

} // namespace Korvane::Scripts::MasterData
