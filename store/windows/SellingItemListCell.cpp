/*
 * Hands a row's items to the buttons by position and gives the leftover buttons the empty item, so
 * a short row shows nothing stale.
 */
#include "store/windows/SellingItemListCell.h"

namespace Korvane::Scripts::Scenes::Store {

void SellingItemListCell::Setup(const std::vector<const MasterData::ItemData*>& items) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]) continue;
        if (i < items.size() && items[i])
            _buttons[i]->Setup(*items[i]);
        else
            _buttons[i]->Setup(MasterData::ItemData::Empty());
    }
}

} // namespace Korvane::Scripts::Scenes::Store
