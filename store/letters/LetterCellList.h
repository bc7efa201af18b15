#pragma once

#include <vector>

#include "data/master/LetterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/letters/LetterListCell.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

// What the letter list and the record list share: one letter cell per letter of `_leters` and
// an empty line. Which letters, the list decides on Reload.
class LetterCellList : public CustomMonoBehaviour {
public:
    LetterCellList() = default;
    LetterCellList(const LetterCellList&) = default;

    struct Parts {
        ScrollerController* scroller;
        LetterListCell* cellPrefab;
        engine::GameObject* emptyNode;
        engine::GameObject* completeNode;  // the letter list's only
    };
    void SetParts(const Parts& parts);

    const std::vector<const MasterData::LetterData*>& Letters() const { return _leters; }
    engine::GameObject* emptyNode() const { return _emptyNode.get(); }
    ScrollerController* scroller() const { return _scroller.get(); }

protected:
    void Awake() override;
    // Refills the cells from `_leters`, keeping the scroll position.
    void ReloadCells();

    engine::Ref<ScrollerController> _scroller;
    engine::Ref<LetterListCell> _cellPrefab;
    engine::Ref<engine::GameObject> _emptyNode;
    engine::Ref<engine::GameObject> _completeNode;
    std::vector<const MasterData::LetterData*> _leters;
};

} // namespace Korvane::Scripts::Scenes::Store
