/*
 * Ties the TableStockData row type to its sheet and asset, and answers stock and price by level,
 * so callers need not handle rows themselves.
 */
#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/TableStockData.h"
#include "data/rules/Money.h"
#include "data/rules/TableStockLevel.h"

namespace Korvane::Scripts::MasterData {

// The sales-table stock levels.
class MasterDataTableStock : public MasterDataBase<TableStockData> {
public:
    static constexpr const char* ExcelSheetName = "机ストック強化";
    static constexpr const char* AssetFilePath = "MasterData/table_stock_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // Both throw engine::KeyNotFoundException for a level without a row.
    int GetStock(Scenes::Common::TableStockLevel level) const;
    // The price sits on the row of the level being left: for the step from level 2 to 3, pass 2.
    Scenes::Common::Money GetPrice(Scenes::Common::TableStockLevel level) const;

private:
    // Gives the first row with that level; the reference points into _dataList.
    const TableStockData& Find(Scenes::Common::TableStockLevel level) const;
};

} // namespace Korvane::Scripts::MasterData
