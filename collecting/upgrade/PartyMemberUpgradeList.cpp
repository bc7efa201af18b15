#include "collecting/upgrade/PartyMemberUpgradeList.h"

#include "collecting/CollectingSaveUtility.h"
#include "data/master/MD.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::Scenes::Store {

void PartyMemberUpgradeList::Awake() {
    if (!_scroller || !_cellPrefab) return;
    const auto* rect = _cellPrefab->gameObject()->GetComponent<engine::RectTransform>();
    const float height = rect ? rect->sizeDelta().y : 0;
    _scroller->Initialize([this] { return static_cast<int>(_members.size()); }, [height](int) { return height; },
                          [this](engine::ListCellView* cell, int index) { SetupCellView(cell, index); }, _cellPrefab);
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
    static_cast<Collecting::PartyMemberUpgradeListCell*>(cell)->Setup(_members[static_cast<std::size_t>(index)]);
}

} // namespace Korvane::Scripts::Scenes::Store
