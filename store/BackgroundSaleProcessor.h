#pragma once

#include "engine/core/TimeSpan.h"
#include "store/Sales.h"

namespace Korvane::Scripts::Scenes::Store {

// The customers who came while the player was away, simulated one by one through the normal sale
// rule (outside fever), one every background interval, each at a table drawn at random.
class BackgroundSaleProcessor {
public:
    BackgroundSaleProcessor() = delete;

    // The visits of `elapsed` (none when it is negative), read with the interval of now; once no
    // table sells the rest are skipped, as they would change nothing.
    static Sales Process(engine::TimeSpan elapsed);
    // Visits until every table is sold out.
    static Sales ProcessAll();
    static Sales VisitCustomer();
    // A selling table, each equally likely; 0 when none sells (and then nothing is drawn).
    static int SelectTable();
};

} // namespace Korvane::Scripts::Scenes::Store
