#pragma once

#include <vector>

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/ui/ListCellView.h"
#include "store/windows/SellingItemListCellButton.h"

namespace Korvane::Scripts::Scenes::Store {

// One row of the selling-item grid: its buttons show the row's items, the rest nothing.
class SellingItemListCell : public engine::ListCellView {
public:
    SellingItemListCell() = default;
    SellingItemListCell(const SellingItemListCell&) = default;

    // Template data.
    void AddButton(SellingItemListCellButton* button) { _buttons.emplace_back(button); }
    const std::vector<engine::Ref<SellingItemListCellButton>>& buttons() const { return _buttons; }

    void Setup(const std::vector<const MasterData::ItemData*>& items);

private:
    std::vector<engine::Ref<SellingItemListCellButton>> _buttons;
};

} // namespace Korvane::Scripts::Scenes::Store
