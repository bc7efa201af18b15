/*
 * Feeds the soldier table to a recycling list. Awake hands the scroller a row count and a cell
 * filler that both read _members when called, so Reload rebuilds _members before it tells the
 * scroller to redraw.
 */
#include "collecting/party/PartyMemberList.h"

#include "data/master/MD.h"
#include "collecting/CollectingLayout.h"

namespace Korvane::Scripts::Scenes::Store {

void PartyMemberList::Awake() {
    Collecting::CollectingLayout::InitializeList(
        _scroller.get(), _cellPrefab, [this] { return static_cast<int>(_members.size()); },
        [this](engine::ListCellView* cell, int index) { SetupCellView(cell, index); });
    Reload();
}

void PartyMemberList::Reload() {
    _members.clear();
    for (const auto& row : MasterData::MD::Soldier().GetAllData())
        _members.push_back(Collecting::CollectingPartyMemberData::Create(row.Id()));
    if (_scroller) _scroller->Reload();
}

void PartyMemberList::SetupCellView(engine::ListCellView* cell, int index) {
    // An index outside the rows leaves the cell as it was.
    if (index < 0 || index >= static_cast<int>(_members.size())) return;
    // The cast relies on the list building its cells from _cellPrefab.
    static_cast<Collecting::PartyMemberListCell*>(cell)->Setup(_members[static_cast<std::size_t>(index)],
                                                               _dungeonParty.get());
}

} // namespace Korvane::Scripts::Scenes::Store
