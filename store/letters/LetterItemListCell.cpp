/*
 * Fills the buttons by position; passing the empty item to the surplus ones clears what a reused
 * row showed before.
 */
#include "store/letters/LetterItemListCell.h"

namespace Korvane::Scripts::Scenes::Store {

void LetterItemListCell::Setup(const std::vector<MasterData::ItemData>& items, const MasterData::ItemData& correctItem) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]) continue;
        _buttons[i]->Setup(i < items.size() ? items[i] : MasterData::ItemData::Empty(), correctItem);
    }
}

} // namespace Korvane::Scripts::Scenes::Store
