#include "data/save/records/Store.h"

namespace Korvane::Scripts::SaveData::SaveData {

void Store::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_rank,
        &_money,
        &_popularity,
        &_gem,
        &_totalSales,
        &_tableLevel,
        &_tableStockLevel,
        &_sellCountToPopularity,
        &_bonusCustomerCoolTime,
        &_feverPoint,
        &_feverTime,
        &_feverCoolTime,
    });
}

} // namespace Korvane::Scripts::SaveData::SaveData
