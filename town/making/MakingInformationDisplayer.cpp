/*
 * Fills the material slots and the time label for a recipe and an amount. Slots, stock labels and
 * the recipe's materials are matched by index, so the lists given to SetParts must share one
 * order. Stock is read anew at each Display, and nothing refreshes the texts between calls.
 */
#include "town/making/MakingInformationDisplayer.h"

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "foundation/ColorPicker.h"
#include "town/making/MakingTimeFormat.h"

namespace Korvane::Scripts::Scenes::Common {

void MakingInformationDisplayer::SetParts(std::vector<ItemInformationDisplayer*> materials,
                                          std::vector<engine::Label*> stockLabels, engine::Label* timeLabel) {
    _materials.assign(materials.begin(), materials.end());
    _stockLabels.assign(stockLabels.begin(), stockLabels.end());
    _timeLabel = timeLabel;
}

void MakingInformationDisplayer::Display(const MasterData::RecipeData& recipeData, int makeAmount) {
    const auto materials = recipeData.GetMaterials();
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        auto* slot = _materials[i].get();
        if (!slot) continue;
        // Slots beyond the recipe's materials are hidden, as an earlier recipe may have filled
        // them. Materials beyond the last slot are not shown.
        if (i >= materials.size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        const auto [itemId, perUnit] = materials[i];
        slot->Display(MasterData::MD::Item().GetData(itemId));
        // Multiplied in 64 bits, since amount times per-unit can exceed an int. Amount 3 at 5 per
        // unit with 12 in stock reads "15/12" in the no-stock colour.
        const int64_t need = static_cast<int64_t>(makeAmount) * perUnit;
        const int stock = SaveData::Save::Items().GetStock(itemId);
        if (auto* label = stockLabel(i)) {
            label->SetText(engine::Format("{0}/{1}", need, stock));
            // White is set explicitly because the label may still carry the no-stock colour from
            // the last call.
            label->SetColor(stock < need ? Utility::ColorPicker::Pick("NoStockColor") : engine::Color::white());
        }
        slot->gameObject()->SetActive(true);
    }
    if (_timeLabel) {
        _timeLabel->SetText(_03_Town::Shop::Making::MakingTimeFormat::Format(
            engine::TimeSpan::FromSeconds(recipeData.Time().TotalSeconds() * makeAmount)));
    }
}

} // namespace Korvane::Scripts::Scenes::Common
