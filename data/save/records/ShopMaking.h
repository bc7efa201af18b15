#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per town shop: the crafting job it runs, with its time left and total time.
class ShopMaking : public SaveDataBase {
public:
    // One shop of the shop table.
    class Shop {
    public:
        explicit Shop(int id);
        Shop(const Shop&) = delete;
        Shop& operator=(const Shop&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueInteger MakingItem;
        SaveValue::SaveValueInteger Amount;
        SaveValue::SaveValueTimeSpan WaitTime;
        SaveValue::SaveValueTimeSpan MaxTime;
    };

    std::string FileName() const override { return "making.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Shop> _shops;
};

} // namespace Korvane::Scripts::SaveData::SaveData
