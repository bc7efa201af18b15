#include "collecting/party/PartyMemberList.h"

#include "data/master/MD.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::Scenes::Store {

void PartyMemberList::Awake() {
    if (!_scroller || !_cellPrefab) return;
    const auto* rect = _cellPrefab->gameObject()->GetComponent<engine::RectTransform>();
    const float height = rect ? rect->sizeDelta().y : 0;
    _scroller->Initialize([this] { return static_cast<int>(_members.size()); }, [height](int) { return height; },
                          [this](engine::ListCellView* cell, int index) { SetupCellView(cell, index); }, _cellPrefab);
    Reload();
}

void PartyMemberList::Reload() {
    _members.clear();
    for (const auto& row : MasterData::MD::Soldier().GetAllData())
        _members.push_back(Collecting::CollectingPartyMemberData::Create(row.Id()));
    if (_scroller) _scroller->Reload();
}

void PartyMemberList::SetupCellView(engine::ListCellView* cell, int index) {
    if (index < 0 || index >= static_cast<int>(_members.size())) return;
    static_cast<Collecting::PartyMemberListCell*>(cell)->Setup(_members[static_cast<std::size_t>(index)],
                                                               _dungeonParty.get());
}

} // namespace Korvane::Scripts::Scenes::Store
