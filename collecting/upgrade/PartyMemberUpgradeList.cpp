/*
 * Lists the soldiers enabled in the save for upgrading. Reload rebuilds the member list from the
 * soldier master, and the scroller pulls its count and cells from that list through callbacks.
 * Changes in the save show up only after another Reload.
 */
#include "collecting/upgrade/PartyMemberUpgradeList.h"

#include "collecting/CollectingSaveUtility.h"
#include "data/master/MD.h"
#include "collecting/CollectingLayout.h"

namespace Korvane::Scripts::Scenes::Store {

void PartyMemberUpgradeList::Awake() {
    // The callbacks capture this and read the current members, so a reload needs no new wiring.
    Collecting::CollectingLayout::InitializeList(
        _scroller.get(), _cellPrefab, [this] { return static_cast<int>(_members.size()); },
        [this](engine::ListCellView* cell, int index) { SetupCellView(cell, index); });
    Reload();
}

void PartyMemberUpgradeList::Reload() {
    _members.clear();
    for (const auto& row : MasterData::MD::Soldier().GetAllData()) {
        if (Collecting::CollectingSaveUtility::IsEnabledSoldier(row.Id()))
            _members.push_back(Collecting::CollectingPartyMemberData::Create(row.Id()));
    }
    if (_scroller) _scroller->Reload();
}

void PartyMemberUpgradeList::SetupCellView(engine::ListCellView* cell, int index) {
    if (index < 0 || index >= static_cast<int>(_members.size())) return;
    // The unchecked cast relies on the cell prefab being a PartyMemberUpgradeListCell.
    static_cast<Collecting::PartyMemberUpgradeListCell*>(cell)->Setup(_members[static_cast<std::size_t>(index)]);
}

} // namespace Korvane::Scripts::Scenes::Store
