/*
 * Keeps the item, amount and count-to-sell of each sales table as three save values with the table
 * id in their keys. Registration creates the rows, so it has to run before any other method looks
 * one up. Which tables are enabled is not stored here but worked out from the store record's table
 * level.
 */
#include "data/save/records/StoreTables.h"

#include <memory>

#include "data/save/Save.h"
#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Table 3 uses the keys itm_3, amt_3 and cts_3. Both counts are capped at 999; the item id has no
// upper limit.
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

void StoreTables::SetItem(int tableId, int itemId, int amount, int countToSell) {
    Table& table = Row(tableId);
    // The id changes before the amount, so code that reacts to the new id at once can still find
    // the old amount.
    table.ItemId.Set(itemId);
    table.Amount.Set(amount);
    table.CountToSell.Set(countToSell);
}

void StoreTables::RemoveItem(int tableId) { SetItem(tableId, 0, 0, 0); }

// Leaves the item id alone even when nothing remains; the table counts as empty only after
// RemoveItem.
void StoreTables::SubtractItem(int tableId, int amount) {
    Table& table = Row(tableId);
    table.Amount.Set(RecordArithmetic::Difference(table.Amount.Value(), amount));
}

std::pair<int, int> StoreTables::GetItem(int tableId) const {
    const Table& table = Row(tableId);
    return {table.ItemId.Value(), table.Amount.Value()};
}

void StoreTables::SubtractCountToSell(int tableId, int countToSell) {
    Table& table = Row(tableId);
    table.CountToSell.Set(RecordArithmetic::Difference(table.CountToSell.Value(), countToSell));
}

// At table level 3, tables 1 to 3 are enabled and table 4 is not.
bool StoreTables::IsEnabled(int tableId) { return Save::Store().GetTableLevel().IntValue() >= tableId; }

std::vector<int> StoreTables::GetEnabledTableIds() const {
    std::vector<int> ids;
    for (const auto& [tableId, table] : _tables) {
        if (IsEnabled(tableId)) ids.push_back(tableId);
    }
    return ids;
}

std::vector<int> StoreTables::GetSellingTableIds() const {
    std::vector<int> ids;
    for (const auto& [tableId, table] : _tables) {
        // Looks at the item id only, so a table whose amount has run down to 0 is still listed.
        if (IsEnabled(tableId) && table->ItemId.Value() > 0) ids.push_back(tableId);
    }
    return ids;
}

} // namespace Korvane::Scripts::SaveData::SaveData
