#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// What lies on each sales table.
class StoreTables : public SaveDataBase {
public:
    static constexpr int MaxTableCount = 6;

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

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Table> _tables;
};

} // namespace Korvane::Scripts::SaveData::SaveData
