/*
 * Keeps the sorted items in stock and the parts that show them. SetParts has to come before Awake,
 * which connects only the parts it finds. The scroller reads the items through callbacks that
 * capture this list, so the list must live as long as they can be called.
 */
#pragma once

#include <vector>

#include "data/master/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/windows/ScrollerController.h"
#include "store/windows/SellingItemListCell.h"
#include "store/windows/SellingItemSortButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The grid of every item in stock, four to a row, in the sort button's order; a note instead
// when the storage is empty.
class SellingItemList : public CustomMonoBehaviour {
public:
    // Used both to cut the items into rows and to build the buttons of the row template, so the
    // two agree.
    static constexpr int ButtonsPerCell = 4;

    SellingItemList() = default;
    // Leaves the items out: a copy starts empty and needs a Reload.
    SellingItemList(const SellingItemList& other)
        : CustomMonoBehaviour(other),
          _scroller(other._scroller),
          _sortButton(other._sortButton),
          _cellPrefab(other._cellPrefab),
          _emptyNode(other._emptyNode) {}

    // Template data.
    void SetParts(ScrollerController* scroller, SellingItemSortButton* sortButton, SellingItemListCell* cellPrefab,
                  engine::GameObject* emptyNode) {
        _scroller = scroller;
        _sortButton = sortButton;
        _cellPrefab = cellPrefab;
        _emptyNode = emptyNode;
    }

    void Reload();
    const std::vector<const MasterData::ItemData*>& items() const { return _items; }
    ScrollerController* scroller() const { return _scroller.get(); }
    SellingItemSortButton* sortButton() const { return _sortButton.get(); }
    engine::GameObject* emptyNode() const { return _emptyNode.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    engine::Ref<SellingItemSortButton> _sortButton;
    engine::Ref<SellingItemListCell> _cellPrefab;
    engine::Ref<engine::GameObject> _emptyNode;
    // In display order: button b of row r, both counted from 0, shows the item at r * 4 + b.
    std::vector<const MasterData::ItemData*> _items;
};

} // namespace Korvane::Scripts::Scenes::Store
