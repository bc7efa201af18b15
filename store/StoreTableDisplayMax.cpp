/*
 * Works out how many units a sales table may hold: the stock of the master row closest to a level,
 * plus a bonus for replays read from the save log. Nothing is cached, so each call follows the
 * save as it stands.
 */
#include "store/StoreTableDisplayMax.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

constexpr int UnitsPerPlaythrough = 10;
constexpr int MaxExtraPlaythroughs = 6;

int StockOfNearestLevel(Common::TableStockLevel stockLevel) {
    const auto& rows = MasterData::MD::TableStock().GetAllData();
    const MasterData::TableStockData* best = nullptr;
    int64_t bestDistance = 0;
    for (const auto& row : rows) {
        // Widened to 64 bits before subtracting, so that levels far apart cannot overflow.
        const int64_t distance = std::llabs(static_cast<int64_t>(row.Level().IntValue()) - stockLevel.IntValue());
        if (!best || distance < bestDistance ||
            (distance == bestDistance && row.Level().IntValue() < best->Level().IntValue())) {
            best = &row;
            bestDistance = distance;
        }
    }
    return best ? best->Stock() : 0;
}

} // namespace

int StoreTableDisplayMax::Calculate(Common::TableStockLevel stockLevel) {
    int stock = StockOfNearestLevel(stockLevel);
    const int gameplayCount = SaveData::Save::Log().GetGameplayCount();
    // A count of 3 adds min(2, 6) * 10 = 20, and from 7 on the bonus stays at 60. The guard keeps
    // a count of 0 from taking 10 away.
    if (gameplayCount >= 2) stock += std::min(gameplayCount - 1, MaxExtraPlaythroughs) * UnitsPerPlaythrough;
    return stock;
}

int StoreTableDisplayMax::Calculate() { return Calculate(SaveData::Save::Store().GetTableStockLevel()); }

} // namespace Korvane::Scripts::Scenes::Store
