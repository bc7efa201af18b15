#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The stock book: per item, the stock and counts, discovery, bonus flags and last delivery.
class Items : public SaveDataBase {
public:
    // One item of the item table.
    class Item {
    public:
        explicit Item(int id);
        Item(const Item&) = delete;
        Item& operator=(const Item&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueInteger Stock;
        SaveValue::SaveValueInteger GetCount;
        SaveValue::SaveValueInteger SoldCount;
        SaveValue::SaveValueInteger UpgradeSoldCount;
        SaveValue::SaveValueBoolean IsVisible;
        SaveValue::SaveValueBoolean BonusEnabled;
        SaveValue::SaveValueBoolean BonusUpgradeEnabled;
        SaveValue::SaveValueDateTime UpdatedDate;
    };

    std::string FileName() const override { return "item.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Item> _items;
};

} // namespace Korvane::Scripts::SaveData::SaveData
