/*
 * Hands a row's products to its slots; slots past the end get an empty item, so no old product
 * remains.
 */
#include "town/making/MakingItemListCell.h"

namespace Korvane::Scripts::Scenes::Store {

void MakingItemListCell::Setup(const std::vector<MasterData::ItemData>& items) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (auto* button = _buttons[i].get()) button->Setup(i < items.size() ? items[i] : MasterData::ItemData::Empty());
    }
}

} // namespace Korvane::Scripts::Scenes::Store
