#include "data/save/records/Items.h"

#include <memory>

#include "data/master/MD.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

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

} // namespace Korvane::Scripts::SaveData::SaveData
