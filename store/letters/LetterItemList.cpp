/*
 * Builds the candidate items for a requested item and deals them out to the scroller in rows of
 * buttons. Reload filters and sorts the items into one flat vector; the scroller's callbacks then
 * derive the row count and each row's slice from it. The requested item has to be set before
 * Reload, since its HowToGet is the filter.
 */
#include "store/letters/LetterItemList.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::Scenes::Store {

void LetterItemList::SetParts(const Parts& parts) {
    _scroller = parts.scroller;
    _cellPrefab = parts.cellPrefab;
    _emptyNode = parts.emptyNode;
}

void LetterItemList::Awake() {
    if (!_scroller || !_cellPrefab) return;
    _cellPrefab->gameObject()->SetActive(false);
    const auto* rt = _cellPrefab->GetComponent<engine::RectTransform>();
    const float height = rt ? rt->sizeDelta().y : 0;
    _scroller->Initialize(
        [this] { return (static_cast<int>(_items.size()) + ButtonsPerCell - 1) / ButtonsPerCell; },
        [height](int) { return height; }, [this](engine::ListCellView* cell, int index) { SetupCellView(cell, index); },
        _cellPrefab.get());
}

void LetterItemList::Reload() {
    _items.clear();
    const auto howToGet = _correctItem.HowToGet();
    const auto& items = SaveData::Save::Items();
    for (const auto* item : MasterData::MD::Item().GetShopItems())
        if (item->HowToGet() == howToGet && items.IsVisible(item->Id())) _items.push_back(*item);
    // Items with equal numbers keep the order in which GetShopItems lists them.
    std::stable_sort(_items.begin(), _items.end(), [](const auto& a, const auto& b) { return a.No() < b.No(); });
    // The window is new for every answer and the scroller loads its cells on its first update.
    if (_emptyNode) _emptyNode->SetActive(_items.empty());
}

void LetterItemList::SetCorrectItem(const MasterData::ItemData& item) {
    _correctItem = item;
    Reload();
}

void LetterItemList::SetupCellView(engine::ListCellView* cell, int index) {
    std::vector<MasterData::ItemData> row;
    for (int k = 0; k < ButtonsPerCell; ++k) {
        // Position in the flat vector: row 2, button 1 is item 2 * 4 + 1 = 9. Positions past the
        // end are left out, so the last row may be shorter than ButtonsPerCell.
        const std::size_t at = static_cast<std::size_t>(index * ButtonsPerCell + k);
        if (index >= 0 && at < _items.size()) row.push_back(_items[at]);
    }
    static_cast<LetterItemListCell*>(cell)->Setup(row, _correctItem);
}

} // namespace Korvane::Scripts::Scenes::Store
