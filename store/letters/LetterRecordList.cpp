/*
 * Gathers pointers to the cleared rows of the letter table, refreshes the cells from them and
 * shows the empty note when there are none.
 */
#include "store/letters/LetterRecordList.h"

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Store {

void LetterRecordList::Reload() {
    _leters.clear();
    for (const auto& row : MasterData::MD::Letter().GetAllData())
        if (SaveData::Save::Letters().IsCleared(row.Id())) _leters.push_back(&row);
    ReloadCells();
    if (_emptyNode) _emptyNode->SetActive(_leters.empty());
}

} // namespace Korvane::Scripts::Scenes::Store
