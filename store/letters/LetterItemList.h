#pragma once

#include <vector>

#include "data/master/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/letters/LetterItemListCell.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

// The items that could be the one a letter asks for: the discovered products of the requested
// item's shop, by number, those out of stock included; four to a row.
class LetterItemList : public CustomMonoBehaviour {
public:
    static constexpr int ButtonsPerCell = 4;

    LetterItemList() = default;
    LetterItemList(const LetterItemList&) = default;

    void Reload();
    void SetCorrectItem(const MasterData::ItemData& item);

    struct Parts {
        ScrollerController* scroller;
        LetterItemListCell* cellPrefab;
        engine::GameObject* emptyNode;
    };
    void SetParts(const Parts& parts);

    const std::vector<MasterData::ItemData>& Items() const { return _items; }
    engine::GameObject* emptyNode() const { return _emptyNode.get(); }
    ScrollerController* scroller() const { return _scroller.get(); }

protected:
    void Awake() override;

private:
    friend class LetterItemSelectWindow;
    void SetupCellView(engine::ListCellView* cell, int index);

    engine::Ref<ScrollerController> _scroller;
    engine::Ref<LetterItemListCell> _cellPrefab;
    engine::Ref<engine::GameObject> _emptyNode;
    std::vector<MasterData::ItemData> _items;
    MasterData::ItemData _correctItem = MasterData::ItemData::Empty();
};

} // namespace Korvane::Scripts::Scenes::Store
