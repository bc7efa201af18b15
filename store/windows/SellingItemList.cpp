/*
 * Collects the items in stock, sorts them and feeds them to the scroller in rows. Awake connects
 * the scroller's callbacks and the sort button, while Reload rebuilds the list those callbacks
 * read. Reload does not touch the scroller, so a list already on screen needs the scroller's own
 * reload after it.
 */
#include "store/windows/SellingItemList.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/rules/ItemSorter.h"
#include "data/save/Save.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::Scenes::Store {

void SellingItemList::Awake() {
    if (_scroller && _cellPrefab) {
        const float height = _cellPrefab->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().y;
        // The row count rounds up: 9 items give (9 + 3) / 4 = 3 rows, and no items give none.
        _scroller->Initialize(
            [this] { return (static_cast<int>(_items.size()) + ButtonsPerCell - 1) / ButtonsPerCell; },
            [height](int) { return height; },
            [this](engine::ListCellView* view, int index) {
                // Row 2 of 9 items runs from 8 to 9 and holds one item; an index past the end
                // gives an empty row.
                const std::size_t from = static_cast<std::size_t>(index) * ButtonsPerCell;
                const std::size_t to = std::min(_items.size(), from + ButtonsPerCell);
                std::vector<const MasterData::ItemData*> row;
                if (from < to) row.assign(_items.begin() + static_cast<std::ptrdiff_t>(from),
                                          _items.begin() + static_cast<std::ptrdiff_t>(to));
                static_cast<SellingItemListCell*>(view)->Setup(row);
            },
            _cellPrefab.get());
    }
    if (_sortButton) {
        // The first value is skipped, so only later ones rebuild the list here; the window's Open
        // does its own Reload.
        _sortButton->SortAsObservable()
            .Skip(1)
            .Subscribe([this](Common::ItemSort) {
                Reload();
                if (_scroller) _scroller->Reload();
            })
            .AddTo(this);
    }
}

void SellingItemList::Reload() {
    _items.clear();
    const auto& stock = SaveData::Save::Items();
    for (const auto& row : MasterData::MD::Item().GetAllData()) {
        // Keeps pointers to the master rows, not copies, so those rows must stay in place while
        // the list is used.
        if (stock.GetStock(row.Id()) > 0) _items.push_back(&row);
    }
    const Common::ItemSort sort = _sortButton ? _sortButton->Sort() : SellingItemSortButton::DefaultSort();
    _items = Common::ItemSorter::GetSortedItems(_items, sort);
    if (_emptyNode) _emptyNode->SetActive(_items.empty());
}

} // namespace Korvane::Scripts::Scenes::Store
