#pragma once

#include <vector>

#include "data/master/ItemData.h"
#include "data/master/ShopData.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

// The products a shop can make now: those of its bought recipes, by recipe number, in rows of four.
class MakingItemList : public CustomMonoBehaviour {
public:
    static constexpr int ButtonsPerCell = 4;

    MakingItemList() = default;
    MakingItemList(const MakingItemList&) = default;

    // Keeps the shop and refills the products.
    void SetShopData(const MasterData::ShopData& shopData);
    const std::vector<MasterData::ItemData>& Items() const { return _items; }
    int RowCount() const { return (static_cast<int>(_items.size()) + ButtonsPerCell - 1) / ButtonsPerCell; }
    // Always four: the row's products, then empty items.
    std::vector<MasterData::ItemData> RowItems(int row) const;

    void SetScroller(ScrollerController* scroller) { _scroller = scroller; }
    ScrollerController* scroller() const { return _scroller.get(); }

protected:
    // Registers with the scroller, the row template read from its address.
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    std::vector<MasterData::ItemData> _items;
    int _shopId = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
