/*
 * Estimates the sell-out time by turning each selling table's stock into visits and the visits
 * into time. The times are added, not compared for the longest, because one visit per interval
 * serves one table. With nothing selling the result is zero.
 */
#include "store/BackgroundSaleTimeCalculator.h"

#include <cstdint>

#include "data/save/Save.h"
#include "data/save/records/RecordArithmetic.h"
#include "store/SellingTables.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store {

engine::TimeSpan BackgroundSaleTimeCalculator::Calculate() {
    using SaveData::SaveData::RecordArithmetic;
    const float interval = StoreSaveUtility::GetBackgroundSaleInterval();
    const auto& tables = SaveData::Save::StoreTables();
    engine::TimeSpan saleTime = engine::TimeSpan::Zero();
    const int count = SellingTables::Count();
    for (int index = 0; index < count; ++index) {
        const int tableId = SellingTables::At(index);
        const MasterData::ItemData* item = SellingTables::ItemOf(tableId);
        // Widened before multiplying, so large counts do not overflow an int. With 2 left to sell,
        // 5 per unit and 3 units, this is 2 + 5 x 3 = 17 visits, or 510 seconds at a 30 second
        // interval.
        const int64_t visits = static_cast<int64_t>(tables.GetCountToSell(tableId)) +
                               static_cast<int64_t>(item->CountToSell()) * tables.GetItem(tableId).second;
        const float seconds = interval * static_cast<float>(visits);
        saleTime = RecordArithmetic::Sum(saleTime, engine::TimeSpan::FromSeconds(seconds));
    }
    return saleTime;
}

} // namespace Korvane::Scripts::Scenes::Store
