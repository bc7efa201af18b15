/*
 * Looks up what the sales tables hold in the save and checks each item id against the item table.
 * Count and At walk the same ids with the same tests, so At gives a table for indexes from 0 up to
 * Count() - 1 as long as the save stays unchanged between the calls.
 */
#include "store/SellingTables.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using SaveData::Save;
using SaveData::SaveData::StoreTables;

} // namespace

const MasterData::ItemData* SellingTables::ItemOf(int tableId) {
    auto& tables = Save::StoreTables();
    const int itemId = tables.GetItem(tableId).first;
    if (itemId == 0) return nullptr;
    const auto& items = MasterData::MD::Item();
    if (itemId > 0 && items.ContainsData(itemId)) return &items.GetData(itemId);
    // Read before the row is emptied, since the error text still needs it.
    const int amount = tables.GetItem(tableId).second;
    tables.RemoveItem(tableId);
    engine::ReportError(std::make_exception_ptr(std::runtime_error(
                            "sales table " + std::to_string(tableId) + " held " + std::to_string(amount) +
                            " of item " + std::to_string(itemId) + ", which the item table lacks; the table was emptied")),
                        "SellingTables");
    return nullptr;
}

int SellingTables::Count() {
    int count = 0;
    for (int tableId = 1; tableId <= StoreTables::MaxTableCount; ++tableId) {
        if (StoreTables::IsEnabled(tableId) && ItemOf(tableId)) ++count;
    }
    return count;
}

int SellingTables::At(int index) {
    for (int tableId = 1; tableId <= StoreTables::MaxTableCount; ++tableId) {
        // The enabled test comes first, so a disabled table is never looked up or emptied here.
        if (!StoreTables::IsEnabled(tableId) || !ItemOf(tableId)) continue;
        // With items on tables 2 and 5, index 0 gives 2, index 1 gives 5 and index 2 runs out to
        // 0. A negative index also ends at 0.
        if (index-- == 0) return tableId;
    }
    return 0;
}

} // namespace Korvane::Scripts::Scenes::Store
