#pragma once

#include <string>
#include <vector>

#include "data/rules/ShopFriendship.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueInteger.h"
#include "engine/rx/Observable.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per town shop row: make count, friendship and two one-time flags. An id without a row throws
// engine::KeyNotFoundException.
class Shops : public SaveDataBase {
public:
    using ShopFriendship = Scenes::Common::ShopFriendship;

    // One shop of the shop table.
    class Shop {
    public:
        explicit Shop(int id);
        Shop(const Shop&) = delete;
        Shop& operator=(const Shop&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueInteger MakeCount;
        SaveValue::SaveValueInteger Friendship;
        SaveValue::SaveValueBoolean FirstEventPlayed;
        SaveValue::SaveValueBoolean FirstTimeSkipped;
    };

    std::string FileName() const override { return "shop.dat"; }

    // Items made at the shop this playthrough; no upper bound.
    void SetMakeCount(int id, int count) { Row(id).MakeCount.Set(count); }
    void AddMakeCount(int id, int count);
    int GetMakeCount(int id) const { return Row(id).MakeCount.Value(); }

    // The record does not stop the level at 4; the friendship events do.
    void SetFriendship(int id, ShopFriendship level) { Row(id).Friendship.Set(level.IntValue()); }
    void AddFriendship(int id, int count);
    ShopFriendship GetFriendship(int id) const { return ShopFriendship(Row(id).Friendship.Value()); }
    engine::Observable<ShopFriendship> GetFriendshipObservable(int id) const;

    void SetFirstEventPlayed(int id, bool played) { Row(id).FirstEventPlayed.Set(played); }
    bool GetFirstEventPlayed(int id) const { return Row(id).FirstEventPlayed.Value(); }
    void SetFirstTimeSkipped(int id, bool skipped) { Row(id).FirstTimeSkipped.Set(skipped); }
    bool GetFirstTimeSkipped(int id) const { return Row(id).FirstTimeSkipped.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    Shop& Row(int id) const { return _shops.Get(id); }

    SaveDataRows<Shop> _shops;
};

} // namespace Korvane::Scripts::SaveData::SaveData
