/*
 * Ties the interior rows to their sheet and asset, and adds a filter by category to the inherited
 * lookup by id.
 */
#pragma once

#include <string>
#include <vector>

#include "data/master/InteriorData.h"
#include "data/master/MasterDataBase.h"
#include "data/master/types/InteriorCategory.h"

namespace Korvane::Scripts::MasterData {

// The store interiors.
class MasterDataInterior : public MasterDataBase<InteriorData> {
public:
    static constexpr const char* ExcelSheetName = "内装";
    static constexpr const char* AssetFilePath = "MasterData/interior_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // Rows come in sheet order, and the list is empty when the category has none.
    std::vector<const InteriorData*> GetDataWithCategory(Types::InteriorCategory category) const;
};

} // namespace Korvane::Scripts::MasterData
