/*
 * Keeps one row of save values per item of the master table. Registration creates the rows and
 * passes pointers to their values on to the base class, so it has to run before any method that
 * takes an id. The adders go through AddTo, where the value's own limits bound the result.
 */
#include "data/save/records/Items.h"

#include <memory>

#include "data/master/MD.h"
#include "data/save/records/RecordArithmetic.h"
#include "engine/core/Engine.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

// Sums first and lets Set apply the limits: a stock of 990 plus 20 gives 1010, which is kept as
// 999.
void AddTo(SaveValue::SaveValueInteger& value, int amount) { value.Set(RecordArithmetic::Sum(value.Value(), amount)); }

} // namespace

Items::Item::Item(int id)
    : Stock("stk_" + Suffix(id), 0, 999, 0),
      GetCount("get_" + Suffix(id), 0, 99'999, 0),
      SoldCount("sol_" + Suffix(id), 0, 99'999, 0),
      UpgradeSoldCount("usl_" + Suffix(id), 0, 99'999, 0),
      IsVisible("vis_" + Suffix(id), false),
      BonusEnabled("boe_" + Suffix(id), false),
      BonusUpgradeEnabled("bou_" + Suffix(id), false),
      UpdatedDate("upd_" + Suffix(id), engine::DateTime::MinValue()) {}

void Items::Item::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &Stock,
        &GetCount,
        &SoldCount,
        &UpgradeSoldCount,
        &IsVisible,
        &BonusEnabled,
        &BonusUpgradeEnabled,
        &UpdatedDate,
    });
}

void Items::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::Item().GetAllData()) {
        _items.Add(data.Id(), std::make_unique<Item>(data.Id())).RegisterTo(saveValues);
    }
}

void Items::SetStock(int id, int amount) {
    Item& item = Row(id);
    item.Stock.Set(amount);
    // Only turns the flag on: setting the stock to 0 leaves a discovered item discovered.
    if (amount > 0) item.IsVisible.Set(true);
}

void Items::AddStock(int id, int amount) {
    Item& item = Row(id);
    AddTo(item.Stock, amount);
    if (amount > 0) item.IsVisible.Set(true);
}

// Leaves IsVisible alone, so using up the last unit does not hide the item. Taking 5 from a stock
// of 3 leaves 0.
void Items::SubtractStock(int id, int amount) {
    Item& item = Row(id);
    item.Stock.Set(RecordArithmetic::Difference(item.Stock.Value(), amount));
}

void Items::AddGetCount(int id, int amount) { AddTo(Row(id).GetCount, amount); }

void Items::AddSoldCount(int id, int amount) { AddTo(Row(id).SoldCount, amount); }

void Items::AddUpgradeSoldCount(int id, int amount) { AddTo(Row(id).UpgradeSoldCount, amount); }

void Items::SetUpdatedDate(int id) { Row(id).UpdatedDate.Set(engine::Engine::Current().clock().UtcNow()); }

} // namespace Korvane::Scripts::SaveData::SaveData
