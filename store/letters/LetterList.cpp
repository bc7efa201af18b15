/*
 * Selects the open letters from the save, sorts them and switches the line shown for an empty
 * list. Awake has to run before Reload: it settles the complete line, whose state Reload reads.
 */
#include "store/letters/LetterList.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Store {

using SaveData::Save;

void LetterList::Awake() {
    LetterCellList::Awake();
    const auto& rows = MasterData::MD::Letter().GetAllData();
    const bool allCleared =
        std::all_of(rows.begin(), rows.end(), [](const auto& row) { return Save::Letters().IsCleared(row.Id()); });
    if (_completeNode) _completeNode->SetActive(allCleared);
}

void LetterList::Reload() {
    _leters.clear();
    const auto& letters = Save::Letters();
    // A save from elsewhere may hold a letter both answered and posted: answered wins.
    for (const auto& row : MasterData::MD::Letter().GetAllData())
        if (!letters.IsCleared(row.Id()) && letters.IsPosted(row.Id())) _leters.push_back(&row);
    // Rows A, B and C posted at 30, 10 and 30 come out as B, A, C.
    std::stable_sort(_leters.begin(), _leters.end(), [&letters](const auto* a, const auto* b) {
        return letters.GetPostedTime(a->Id()) < letters.GetPostedTime(b->Id());
    });
    ReloadCells();
    const bool complete = _completeNode && _completeNode->activeSelf();
    // The complete line takes precedence, so the two lines are not shown together.
    if (_emptyNode) _emptyNode->SetActive(_leters.empty() && !complete);
}

} // namespace Korvane::Scripts::Scenes::Store
