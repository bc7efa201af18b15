#pragma once

#include <string>
#include <vector>

#include "data/master/ItemData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// Every item of the game.
class MasterDataItem : public MasterDataBase<ItemData> {
public:
    static constexpr const char* ExcelSheetName = "アイテム";
    static constexpr const char* AssetFilePath = "MasterData/item_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // The items of the town shops (how-to-get Shop1 to Shop4), in sheet order.
    std::vector<const ItemData*> GetShopItems() const;
};

} // namespace Korvane::Scripts::MasterData
