/*
 * Keeps one crafting job per shop: StartMaking fills the row, ProgressMaking counts its time left
 * down to zero, and Reset returns it to idle. A finished job keeps its item and amount until it is
 * reset or replaced.
 */
#include "data/save/records/ShopMaking.h"

#include <memory>

#include "data/master/MD.h"
#include "data/save/records/RecordArithmetic.h"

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

// Overwrites whatever job the shop had, without checking whether one is running.
void ShopMaking::StartMaking(int shopId, int itemId, int amount, engine::TimeSpan waitTime) {
    Shop& shop = Row(shopId);
    shop.MakingItem.Set(itemId);
    shop.Amount.Set(amount);
    shop.WaitTime.Set(waitTime);
    shop.MaxTime.Set(waitTime);
}

// Item 0 is what makes IsMaking false, so the shop counts as idle rather than completed.
void ShopMaking::Reset(int shopId) { StartMaking(shopId, 0, 0, engine::TimeSpan::Zero()); }

void ShopMaking::ProgressMaking(engine::TimeSpan elapsed) {
    if (_pauseMakingProgress) return;
    for (const auto& [shopId, shop] : _shops) Progress(*shop, elapsed);
}

void ShopMaking::ProgressMaking(int shopId, engine::TimeSpan elapsed) {
    // The lookup comes before the pause check, so an unknown id throws even while paused.
    Shop& shop = Row(shopId);
    if (_pauseMakingProgress) return;
    Progress(shop, elapsed);
}

void ShopMaking::Progress(Shop& shop, engine::TimeSpan elapsed) {
    if (shop.MakingItem.Value() <= 0) return;
    // Leaving finished jobs alone also means that a negative elapsed time cannot reopen them.
    if (shop.WaitTime.Value() <= engine::TimeSpan::Zero()) return;
    // With 5 seconds left and 8 elapsed the difference of -3 becomes zero, and IsCompleted turns
    // true.
    shop.WaitTime.Set(RecordArithmetic::CountDown(shop.WaitTime.Value(), elapsed));
}

} // namespace Korvane::Scripts::SaveData::SaveData
