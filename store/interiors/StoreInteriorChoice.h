#pragma once

#include "data/master/InteriorData.h"
#include "data/master/types/InteriorCategory.h"

namespace Korvane::Scripts::Scenes::Store {

// The chosen interior number per category in the store's record.
class StoreInteriorChoice {
public:
    StoreInteriorChoice() = delete;
    // 0 for a category the record does not keep.
    static int Chosen(MasterData::Types::InteriorCategory category);
    // Throws std::out_of_range for a category the record does not keep.
    static void Choose(const MasterData::InteriorData& interior);
    // The row of that number in the category; else the category's first row, or null when it has
    // none. `found` tells which.
    static const MasterData::InteriorData* RowOrFirst(MasterData::Types::InteriorCategory category, int no, bool* found);
};

} // namespace Korvane::Scripts::Scenes::Store
