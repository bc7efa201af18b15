#include "data/save/records/ShopMaking.h"

#include <memory>

#include "data/master/MD.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

} // namespace

ShopMaking::Shop::Shop(int id)
    : MakingItem("mi_" + Suffix(id), 0, 0, 0),
      Amount("am_" + Suffix(id), 0, 0, 0),
      WaitTime("wt_" + Suffix(id), engine::TimeSpan::Zero()),
      MaxTime("mt_" + Suffix(id), engine::TimeSpan::Zero()) {}

void ShopMaking::Shop::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &MakingItem,
        &Amount,
        &WaitTime,
        &MaxTime,
    });
}

void ShopMaking::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::Shop().GetAllData()) {
        _shops.Add(data.Id(), std::make_unique<Shop>(data.Id())).RegisterTo(saveValues);
    }
}

} // namespace Korvane::Scripts::SaveData::SaveData
