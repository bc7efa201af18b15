/*
 * Declares a scroller-backed list that keeps one data record per soldier in a vector. SetParts
 * hands in the scroller and the cell prefab, while Reload and SetupCellView are the entry points
 * for the list as a whole and for a single cell.
 */
#pragma once

#include <vector>

#include "collecting/CollectingPartyMemberData.h"
#include "collecting/upgrade/PartyMemberUpgradeListCell.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

// The soldiers the store's rank has reached, as cells of the level-up window.
class PartyMemberUpgradeList : public CustomMonoBehaviour {
public:
    PartyMemberUpgradeList() = default;
    // Copies the wiring only; the copy starts with an empty _members.
    PartyMemberUpgradeList(const PartyMemberUpgradeList& other)
        : CustomMonoBehaviour(other), _scroller(other._scroller), _cellPrefab(other._cellPrefab) {}

    void SetParts(ScrollerController* scroller, const Collecting::PartyMemberUpgradeListCell* cellPrefab) {
        _scroller = scroller;
        _cellPrefab = cellPrefab;
    }
    void Reload();
    void SetupCellView(engine::ListCellView* cell, int index);
    const std::vector<Collecting::CollectingPartyMemberData>& members() const { return _members; }
    ScrollerController* scroller() const { return _scroller.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    // A plain pointer that the list never deletes; it is null until SetParts, and copies of the
    // list share the same prefab.
    const Collecting::PartyMemberUpgradeListCell* _cellPrefab = nullptr;
    std::vector<Collecting::CollectingPartyMemberData> _members;
};

} // namespace Korvane::Scripts::Scenes::Store
