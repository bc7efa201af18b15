#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The store's money, rank, tables and gauges.
class Store : public SaveDataBase {
public:
    std::string FileName() const override { return "store.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _rank{"rnk", 1, 0, 0};
    SaveValue::SaveValueInteger _money{"mny", 100, 999'999'999, 0};
    SaveValue::SaveValueInteger _popularity{"ppl", 0, 99'999, 0};
    SaveValue::SaveValueInteger _gem{"gem", 0, 0, 0};
    SaveValue::SaveValueInteger _totalSales{"tsl", 0, 999'999'999, 0};
    SaveValue::SaveValueInteger _tableLevel{"tbl", 1, 0, 0};
    SaveValue::SaveValueInteger _tableStockLevel{"tbs", 1, 0, 0};
    SaveValue::SaveValueInteger _sellCountToPopularity{"scp", 0, 0, 0};
    SaveValue::SaveValueTimeSpan _bonusCustomerCoolTime{"bct", engine::TimeSpan::Zero()};
    SaveValue::SaveValueInteger _feverPoint{"fvp", 0, 0, 0};
    SaveValue::SaveValueTimeSpan _feverTime{"fbt", engine::TimeSpan::Zero()};
    SaveValue::SaveValueTimeSpan _feverCoolTime{"fct", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
