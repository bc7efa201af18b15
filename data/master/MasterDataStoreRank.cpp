/*
 * Finds store-rank rows by their rank value, not by row id, and returns null when nothing matches.
 */
#include "data/master/MasterDataStoreRank.h"

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::MasterData {

const StoreRankData* MasterDataStoreRank::GetRankData(Scenes::Common::StoreRank rank) const {
    for (const auto& row : _dataList) {
        if (row.Rank() == rank) return &row;
    }
    return nullptr;
}

const StoreRankData* MasterDataStoreRank::GetNextRankData(Scenes::Common::StoreRank rank) const {
    // The successor is found by number, not by table position: rank 3 looks for rank 4, and a gap
    // there gives null even if rank 5 exists.
    const int next = engine::CsMath::WrapAdd(rank.IntValue(), 1);
    for (const auto& row : _dataList) {
        if (row.Rank().IntValue() == next) return &row;
    }
    return nullptr;
}

} // namespace Korvane::Scripts::MasterData
