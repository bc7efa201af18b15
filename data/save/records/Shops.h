#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per town shop: make count, friendship and two one-time flags.
class Shops : public SaveDataBase {
public:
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

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Shop> _shops;
};

} // namespace Korvane::Scripts::SaveData::SaveData
