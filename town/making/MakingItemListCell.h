/*
 * Declares the list row that the scroller fills through Setup, which passes the products on to the
 * slot buttons.
 */
#pragma once

#include <vector>

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/ui/ListCellView.h"
#include "town/making/MakingItemListCellButton.h"

namespace Korvane::Scripts::Scenes::Store {

// A row of the making list: four product slots.
class MakingItemListCell : public engine::ListCellView {
public:
    static constexpr std::string_view AssetPath = "Prefabs/MakingItemListCell.prefab";

    MakingItemListCell() = default;
    MakingItemListCell(const MakingItemListCell&) = default;

    void Setup(const std::vector<MasterData::ItemData>& items);

    // Replaces the slots; their order is the order of the products in the row. Has to precede
    // Setup, which reaches only the slots known by then.
    void SetButtons(std::vector<MakingItemListCellButton*> buttons) { _buttons.assign(buttons.begin(), buttons.end()); }
    const std::vector<engine::Ref<MakingItemListCellButton>>& buttons() const { return _buttons; }

private:
    std::vector<engine::Ref<MakingItemListCellButton>> _buttons;
};

} // namespace Korvane::Scripts::Scenes::Store
