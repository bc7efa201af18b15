#pragma once

#include <vector>

#include "collecting/CollectingPartyMemberData.h"
#include "collecting/party/PartyMemberListCell.h"
#include "collecting/party/SelectedDungeonParty.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

// Every soldier of the table, locked ones included, as cells of the party window's list.
class PartyMemberList : public CustomMonoBehaviour {
public:
    PartyMemberList() = default;
    PartyMemberList(const PartyMemberList& other)
        : CustomMonoBehaviour(other), _scroller(other._scroller), _dungeonParty(other._dungeonParty),
          _cellPrefab(other._cellPrefab) {}

    void SetParts(ScrollerController* scroller, Collecting::PartySelect::SelectedDungeonParty* party,
                  const Collecting::PartyMemberListCell* cellPrefab) {
        _scroller = scroller;
        _dungeonParty = party;
        _cellPrefab = cellPrefab;
    }
    void Reload();
    void SetupCellView(engine::ListCellView* cell, int index);
    ScrollerController* scroller() const { return _scroller.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    engine::Ref<Collecting::PartySelect::SelectedDungeonParty> _dungeonParty;
    // The cell template lives in the template registry for the whole run.
    const Collecting::PartyMemberListCell* _cellPrefab = nullptr;
    std::vector<Collecting::CollectingPartyMemberData> _members;
};

} // namespace Korvane::Scripts::Scenes::Store
