#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueInteger.h"
#include "engine/rx/Observable.h"
#include "store/StoreTableNumber.h"

namespace Korvane::Scripts::SaveData::SaveData {

// What lies on each sales table. Table ids run from 1 to MaxTableCount; another id throws
// engine::KeyNotFoundException.
class StoreTables : public SaveDataBase {
public:
    static constexpr int MaxTableCount = Scenes::Store::StoreTableNumber::Max;

    // One sales table, numbered from 1.
    class Table {
    public:
        explicit Table(int tableId);
        Table(const Table&) = delete;
        Table& operator=(const Table&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueInteger ItemId;
        SaveValue::SaveValueInteger Amount;
        SaveValue::SaveValueInteger CountToSell;
    };

    std::string FileName() const override { return "tables.dat"; }

    // Sets the item id, the amount and the count-to-sell, in that order.
    void SetItem(int tableId, int itemId, int amount, int countToSell);
    void RemoveItem(int tableId);
    void SubtractItem(int tableId, int amount);
    // (item id, amount); item id 0 is an empty table.
    std::pair<int, int> GetItem(int tableId) const;
    bool IsEmpty(int tableId) const { return Row(tableId).ItemId.Value() == 0; }

    int GetCountToSell(int tableId) const { return Row(tableId).CountToSell.Value(); }
    void SetCountToSell(int tableId, int countToSell) { Row(tableId).CountToSell.Set(countToSell); }
    void SubtractCountToSell(int tableId, int countToSell);

    engine::Observable<int32_t> ItemIdAsObservable(int tableId) const { return Row(tableId).ItemId.ValueAsObservable(); }
    engine::Observable<int32_t> AmountAsObservable(int tableId) const { return Row(tableId).Amount.ValueAsObservable(); }

    // Whether the store's table level reaches the table.
    static bool IsEnabled(int tableId);
    // New lists, ascending.
    std::vector<int> GetEnabledTableIds() const;
    // The enabled tables that hold an item.
    std::vector<int> GetSellingTableIds() const;

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    Table& Row(int tableId) const { return _tables.Get(tableId); }

    SaveDataRows<Table> _tables;
};

} // namespace Korvane::Scripts::SaveData::SaveData
