/*
 * Ties the TableUpgradeData row type to its sheet and asset, and answers amount and price by
 * level. Both answers come from the same row, since the two getters share one private lookup.
 */
#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/TableUpgradeData.h"
#include "data/rules/Money.h"
#include "data/rules/TableLevel.h"

namespace Korvane::Scripts::MasterData {

// The sales-table levels.
class MasterDataTableUpgrade : public MasterDataBase<TableUpgradeData> {
public:
    static constexpr const char* ExcelSheetName = "机枠強化";
    static constexpr const char* AssetFilePath = "MasterData/table_upgrade_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // Both throw engine::KeyNotFoundException for a level without a row.
    int GetAmount(Scenes::Common::TableLevel level) const;
    Scenes::Common::Money GetPrice(Scenes::Common::TableLevel level) const;

private:
    // Gives the first row with that level, as a reference into _dataList that is valid only while
    // the row stays there.
    const TableUpgradeData& Find(Scenes::Common::TableLevel level) const;
};

} // namespace Korvane::Scripts::MasterData
