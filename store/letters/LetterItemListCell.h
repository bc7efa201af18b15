#pragma once

#include <vector>

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/ui/ListCellView.h"
#include "store/letters/LetterItemListCellButton.h"

namespace Korvane::Scripts::Scenes::Store {

// A row of the letter item choice: its buttons get the row's items, the rest the empty item.
class LetterItemListCell : public engine::ListCellView {
public:
    LetterItemListCell() = default;
    LetterItemListCell(const LetterItemListCell&) = default;

    void Setup(const std::vector<MasterData::ItemData>& items, const MasterData::ItemData& correctItem);

    void AddButton(LetterItemListCellButton* button) { _buttons.emplace_back(button); }
    const std::vector<engine::Ref<LetterItemListCellButton>>& buttons() const { return _buttons; }

private:
    std::vector<engine::Ref<LetterItemListCellButton>> _buttons;
};

} // namespace Korvane::Scripts::Scenes::Store
