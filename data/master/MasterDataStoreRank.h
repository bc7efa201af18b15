#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/StoreRankData.h"
#include "data/rules/StoreRank.h"

namespace Korvane::Scripts::MasterData {

// The store ranks.
class MasterDataStoreRank : public MasterDataBase<StoreRankData> {
public:
    static constexpr const char* ExcelSheetName = "店ランク";
    static constexpr const char* AssetFilePath = "MasterData/store_rank_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // Null when no row has that rank.
    const StoreRankData* GetRankData(Scenes::Common::StoreRank rank) const;
    // The row of the rank after this one; null at the top.
    const StoreRankData* GetNextRankData(Scenes::Common::StoreRank rank) const;
};

} // namespace Korvane::Scripts::MasterData
