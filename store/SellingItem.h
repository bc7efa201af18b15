#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// What a sales table shows: the item's row and the units on the table. Rows live as long as the
// run, so the pointer is the row's identity.
struct SellingItem {
    const MasterData::ItemData* ItemData = nullptr;
    int Stock = 0;

    static SellingItem Empty() { return {}; }
    bool IsEmpty() const { return ItemData == nullptr || ItemData->Id() == 0; }
    friend bool operator==(const SellingItem&, const SellingItem&) = default;
};

} // namespace Korvane::Scripts::Scenes::Store
