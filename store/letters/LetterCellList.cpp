/*
 * Connects a vector of letters to a scroller that asks for the count, the height and the content
 * of its cells through callbacks. SetParts has to come before Awake, which leaves the scroller
 * uninitialized when it or the cell prefab is missing.
 */
#include "store/letters/LetterCellList.h"

#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::Scenes::Store {

void LetterCellList::SetParts(const Parts& parts) {
    _scroller = parts.scroller;
    _cellPrefab = parts.cellPrefab;
    _emptyNode = parts.emptyNode;
    _completeNode = parts.completeNode;
}

void LetterCellList::Awake() {
    if (!_scroller || !_cellPrefab) return;
    // The cell template stays out of sight; the scroller makes its copies.
    _cellPrefab->gameObject()->SetActive(false);
    const auto* rt = _cellPrefab->GetComponent<engine::RectTransform>();
    const float height = rt ? rt->sizeDelta().y : 0;
    // The callbacks read `_leters` when they are called, so a subclass refills the vector and then
    // calls ReloadCells.
    _scroller->Initialize([this] { return static_cast<int>(_leters.size()); }, [height](int) { return height; },
                          [this](engine::ListCellView* cell, int index) {
                              // An index outside the vector leaves the cell unchanged instead of
                              // reading past the end.
                              if (index >= 0 && index < static_cast<int>(_leters.size()))
                                  static_cast<LetterListCell*>(cell)->Setup(*_leters[static_cast<size_t>(index)]);
                          },
                          _cellPrefab.get());
}

void LetterCellList::ReloadCells() {
    if (_scroller) _scroller->Reload();
}

} // namespace Korvane::Scripts::Scenes::Store
