#pragma once

#include "store/Sales.h"

namespace Korvane::Scripts::Scenes::Store {

// A completed sale the player is to see: its pick-ups fly from the table (or the letter window).
struct SalesMessage {
    enum class SituationKind : int { AtStore = 0, AtWindow = 1 };

    static SalesMessage Create(Store::Sales sales, int tableId, SituationKind situationKind) {
        return SalesMessage{sales, tableId, situationKind};
    }

    Store::Sales Sales;
    // 0 when the sale belongs to no single table.
    int TableId = 0;
    SituationKind Situation = SituationKind::AtStore;
};

} // namespace Korvane::Scripts::Scenes::Store
