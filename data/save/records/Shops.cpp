/*
 * Creates a row of two counters and two flags for each shop in the shop table and registers them
 * with the base record. The add methods read, sum and store a counter within the 32-bit range.
 */
#include "data/save/records/Shops.h"

#include <memory>

#include "data/master/MD.h"
#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

} // namespace

Shops::Shop::Shop(int id)
    : MakeCount("mc_" + Suffix(id), 0, 0, 0),
      Friendship("fr_" + Suffix(id), 0, 0, 0),
      FirstEventPlayed("fe_" + Suffix(id), false),
      FirstTimeSkipped("fs_" + Suffix(id), false) {}

void Shops::Shop::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &MakeCount,
        &Friendship,
        &FirstEventPlayed,
        &FirstTimeSkipped,
    });
}

void Shops::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::Shop().GetAllData()) {
        _shops.Add(data.Id(), std::make_unique<Shop>(data.Id())).RegisterTo(saveValues);
    }
}

// A full counter stays full: 2,147,483,647 plus 1 is still 2,147,483,647. A negative count lowers
// the value.
void Shops::AddMakeCount(int id, int count) {
    Shop& shop = Row(id);
    shop.MakeCount.Set(RecordArithmetic::Sum(shop.MakeCount.Value(), count));
}

// Adds plain integers, so no limit of ShopFriendship is applied in the sum.
void Shops::AddFriendship(int id, int count) {
    Shop& shop = Row(id);
    shop.Friendship.Set(RecordArithmetic::Sum(shop.Friendship.Value(), count));
}

// The row is looked up at the call, so an unknown id throws here and not at subscription.
engine::Observable<Shops::ShopFriendship> Shops::GetFriendshipObservable(int id) const {
    return Row(id).Friendship.ValueAsObservable().Select([](const int32_t& value) { return ShopFriendship(value); });
}

} // namespace Korvane::Scripts::SaveData::SaveData
