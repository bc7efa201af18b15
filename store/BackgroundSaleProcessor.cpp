/*
 * Replays customer visits that nobody watched and adds up their sales. Process turns elapsed time
 * into a number of visits and ProcessAll goes on until nothing is left; both work on a local set
 * of selling tables that shrinks as tables empty. VisitCustomer makes a single visit and reads the
 * tables afresh instead. The sales change the save records directly, so running a simulation twice
 * sells twice.
 */
#include "store/BackgroundSaleProcessor.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "engine/core/CsMath.h"
#include "store/SellingTables.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

// The passer-by every simulated visit stands for; the sale rule does not look at it.
constexpr int SimulatedCustomerId = 1;

const MasterData::CustomerData& SimulatedCustomer() { return MasterData::MD::Customer().GetData(SimulatedCustomerId); }

// The selling tables during one simulation, kept in step with the records without reading every
// table again on each visit: a visit changes only the table it went to. The draws are the same as
// SelectTable's.
class SellingSet {
public:
    SellingSet() {
        const int count = SellingTables::Count();
        for (int index = 0; index < count; ++index) _ids[_count++] = SellingTables::At(index);
    }

    bool Empty() const { return _count == 0; }
    // Returns 0 for an empty set, so 0 must not be a real table id. The range includes both ends,
    // hence _count - 1.
    int Select() const {
        if (_count == 0) return 0;
        return _ids[Common::Random::MakeValueRange(0, _count - 1, Common::Random::Category::Common)];
    }
    Sales Visit(const MasterData::CustomerData& customer) {
        const int tableId = Select();
        if (tableId == 0) return {};
        const Sales sales = StoreSaveUtility::AttemptToSellFromTable(customer, tableId, 1, false, false);
        // A table leaves the set only when this visit sold something and its record is now empty;
        // otherwise it stays available for the next draw.
        if (sales.CustomerCount != 0 && SaveData::Save::StoreTables().IsEmpty(tableId)) Remove(tableId);
        return sales;
    }

private:
    // std::remove keeps the order of the remaining ids, so a drawn position means the same table
    // as in a freshly read list. Removing 7 from 4, 7, 9 leaves 4, 9 and a count of 2.
    void Remove(int tableId) {
        int* end = std::remove(_ids, _ids + _count, tableId);
        _count = static_cast<int>(end - _ids);
    }

    int _ids[SaveData::SaveData::StoreTables::MaxTableCount] = {};
    int _count = 0;
};

} // namespace

Sales BackgroundSaleProcessor::Process(engine::TimeSpan elapsed) {
    const engine::TimeSpan interval = engine::TimeSpan::FromSeconds(StoreSaveUtility::GetBackgroundSaleInterval());
    // For example, 95 seconds at a 30 second interval is about 3.17, which makes 3 visits. An
    // interval of zero or less would break the division, so it counts as unlimited visits and the
    // loop ends when the tables are empty.
    const int64_t visits = interval.Ticks() > 0
                               ? engine::CsMath::SaturatingToInt64(static_cast<double>(elapsed.Ticks()) /
                                                                   static_cast<double>(interval.Ticks()))
                               : std::numeric_limits<int64_t>::max();
    Sales sales;
    // Leaves before the tables are read, so too short a time draws no random number.
    if (visits < 1) return sales;
    const MasterData::CustomerData& customer = SimulatedCustomer();
    SellingSet tables;
    for (int64_t visit = 0; visit < visits && !tables.Empty(); ++visit) sales += tables.Visit(customer);
    return sales;
}

// Each round draws twice: the draw in the loop test only tells whether a table is left, and Visit
// draws the table it goes to. Dropping the first would shift the random sequence.
Sales BackgroundSaleProcessor::ProcessAll() {
    const MasterData::CustomerData& customer = SimulatedCustomer();
    SellingSet tables;
    Sales sales;
    while (tables.Select() != 0) sales += tables.Visit(customer);
    return sales;
}

Sales BackgroundSaleProcessor::VisitCustomer() {
    const int tableId = SelectTable();
    if (tableId == 0) return {};
    return StoreSaveUtility::AttemptToSellFromTable(SimulatedCustomer(), tableId, 1, false, false);
}

int BackgroundSaleProcessor::SelectTable() {
    const int count = SellingTables::Count();
    // Without this the range would run from 0 to -1.
    if (count == 0) return 0;
    return SellingTables::At(Common::Random::MakeValueRange(0, count - 1, Common::Random::Category::Common));
}

} // namespace Korvane::Scripts::Scenes::Store
