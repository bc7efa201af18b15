#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueInteger.h"
#include "engine/core/DateTime.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The stock book: per item row, the stock and counts, discovery, bonus flags and last delivery.
// An id without a row throws engine::KeyNotFoundException.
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

    // Stock is 0 to 999; a positive amount also marks the item discovered.
    void SetStock(int id, int amount);
    void AddStock(int id, int amount);
    void SubtractStock(int id, int amount);
    int GetStock(int id) const { return Row(id).Stock.Value(); }

    // Units obtained from crafting and quests, 0 to 99,999.
    void SetGetCount(int id, int amount) { Row(id).GetCount.Set(amount); }
    void AddGetCount(int id, int amount);
    int GetGetCount(int id) const { return Row(id).GetCount.Value(); }

    // Units sold this playthrough, 0 to 99,999.
    void SetSoldCount(int id, int amount) { Row(id).SoldCount.Set(amount); }
    void AddSoldCount(int id, int amount);
    int GetSoldCount(int id) const { return Row(id).SoldCount.Value(); }

    // Units sold while the bonus upgrade was unlocked, 0 to 99,999.
    void SetUpgradeSoldCount(int id, int amount) { Row(id).UpgradeSoldCount.Set(amount); }
    void AddUpgradeSoldCount(int id, int amount);
    int GetUpgradeSoldCount(int id) const { return Row(id).UpgradeSoldCount.Value(); }

    void SetVisible(int id, bool visible) { Row(id).IsVisible.Set(visible); }
    bool IsVisible(int id) const { return Row(id).IsVisible.Value(); }
    void SetBonusEnabled(int id, bool enabled) { Row(id).BonusEnabled.Set(enabled); }
    bool IsBonusEnabled(int id) const { return Row(id).BonusEnabled.Value(); }
    void SetBonusUpgradeEnabled(int id, bool enabled) { Row(id).BonusUpgradeEnabled.Set(enabled); }
    bool IsBonusUpgradeEnabled(int id) const { return Row(id).BonusUpgradeEnabled.Value(); }

    // Stamps the current UTC time: a quest delivered the item.
    void SetUpdatedDate(int id);
    engine::DateTime GetUpdatedDate(int id) const { return Row(id).UpdatedDate.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    Item& Row(int id) const { return _items.Get(id); }

    SaveDataRows<Item> _items;
};

} // namespace Korvane::Scripts::SaveData::SaveData
