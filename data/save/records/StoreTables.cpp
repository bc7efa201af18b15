#include "data/save/records/StoreTables.h"

#include <memory>

namespace Korvane::Scripts::SaveData::SaveData {

StoreTables::Table::Table(int tableId)
    : ItemId("itm_" + std::to_string(tableId), 0, 0, 0),
      Amount("amt_" + std::to_string(tableId), 0, 999, 0),
      CountToSell("cts_" + std::to_string(tableId), 0, 999, 0) {}

void StoreTables::Table::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {&ItemId, &Amount, &CountToSell});
}

void StoreTables::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (int tableId = 1; tableId - 1 < MaxTableCount; ++tableId) {
        _tables.Add(tableId, std::make_unique<Table>(tableId)).RegisterTo(saveValues);
    }
}

} // namespace Korvane::Scripts::SaveData::SaveData
