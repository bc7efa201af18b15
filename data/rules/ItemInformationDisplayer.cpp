/*
 * Writes one item's data into the widgets of a panel. Display runs a separate step for each value,
 * and each step first checks that its widget is assigned, then takes its value from the item row,
 * the save records or the bonus rules. The steps do not depend on each other's results. Colours
 * are set on both outcomes of a condition, so a panel reused for another item does not keep the
 * previous item's colour.
 */
#include "data/rules/ItemInformationDisplayer.h"

#include <string>

#include "data/master/types/HowToGetTypeExtensions.h"
#include "data/rules/ItemBonus.h"
#include "data/rules/ItemSpriteLoader.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "foundation/ColorPicker.h"

namespace Korvane::Scripts::Scenes::Common {

using MasterData::ItemData;
using SaveData::Save;
using Utility::ColorPicker;

void ItemInformationDisplayer::Display(const ItemData& item) {
    DisplayIcon(item);
    DisplayNo(item);
    DisplayName(item);
    DisplayStock(item);
    DisplayMakingCost(item);
    DisplayPrice(item);
    DisplayPopularity(item);
    DisplayHowToGet(item);
    DisplayDescription(item);
    DisplayBonus(item);
    DisplayBonusProgress(item);
}

void ItemInformationDisplayer::DisplayIcon(const ItemData& item) {
    if (_icon) _icon->SetSprite(ItemSpriteLoader::Load(item.Id()));
}

void ItemInformationDisplayer::DisplayNo(const ItemData& item) {
    if (_noLabel) _noLabel->SetText(engine::Format("No.<size=+4>{0}</size>", item.No()));
}

void ItemInformationDisplayer::DisplayName(const ItemData& item) {
    if (_nameLabel) _nameLabel->SetText(item.Name().Get());
}

void ItemInformationDisplayer::DisplayStock(const ItemData& item) {
    if (!_stockLabel) return;
    const int stock = Save::Items().GetStock(item.Id());
    _stockLabel->SetText(std::to_string(stock));
    // The condition groups as (flag && stock == 0), so white applies both to a non-zero stock and
    // to an empty one when the flag is off.
    _stockLabel->SetColor(_changeStockLabelColorIfZero && stock == 0 ? ColorPicker::Pick("NoStockColor")
                                                                     : engine::Color::white());
}

void ItemInformationDisplayer::DisplayMakingCost(const ItemData& item) {
    if (_makingCostLabel) _makingCostLabel->SetText(item.Price().ToString());
}

void ItemInformationDisplayer::DisplayPrice(const ItemData& item) {
    if (_priceLabel) _priceLabel->SetText(item.GetPriceText());
}

void ItemInformationDisplayer::DisplayPopularity(const ItemData& item) {
    if (_popularityLabel) _popularityLabel->SetText(item.GetPopularityText());
}

void ItemInformationDisplayer::DisplayHowToGet(const ItemData& item) {
    if (_howToGetLabel) _howToGetLabel->SetText(MasterData::Types::HowToGetTypeExtensions::GetName(item.HowToGet()));
}

void ItemInformationDisplayer::DisplayDescription(const ItemData& item) {
    if (_descriptionLabel) _descriptionLabel->SetText(item.Description().Get());
}

// Shows what this item alone contributes, by the same per-item formula that SumOfEnabledItems adds
// up. The value appears even while the bonus is not enabled; only the colour tells the two apart.
// The category must have an entry in the bonus map, because GetName throws otherwise.
void ItemInformationDisplayer::DisplayBonus(const ItemData& item) {
    if (!_bonusLabel) return;
    const auto& items = Save::Items();
    const int value = item.GetMultipliedBonusValue(Main::SaveUtility::GetItemBonusMultiplier(),
                                                   items.IsBonusUpgradeEnabled(item.Id()));
    _bonusLabel->SetText(ItemBonus::GetName(item.BonusCategory(), value));
    _bonusLabel->SetColor(items.IsBonusEnabled(item.Id()) ? ColorPicker::Pick("BonusEnabledColor")
                                                          : engine::Color::black());
}

void ItemInformationDisplayer::DisplayBonusProgress(const ItemData& item) {
    // The label and the gauge work as a pair: if either is unassigned, neither is updated.
    if (!_bonusProgressLabel || !_bonusProgressGauge) return;
    const auto [progress, norm, isUpgradePhase] = ItemBonus::GetProgress(item.Id());
    // The fill is coloured before the completion check, so a finished upgrade also shows in the
    // upgrade colour.
    if (engine::RectTransform* fill = _bonusProgressGauge->fillRect()) {
        if (auto* fillImage = fill->gameObject()->GetComponent<engine::Image>()) {
            fillImage->SetColor(isUpgradePhase ? ColorPicker::Pick("BonusUpgradeGaugeColor") : engine::Color::white());
        }
    }
    const auto& items = Save::Items();
    // Complete covers two cases: the bonus is enabled with no upgrade open yet, or the upgrade is
    // enabled too. An item whose upgrade is open but not earned falls through to the count.
    if (items.IsBonusEnabled(item.Id()) && (!isUpgradePhase || items.IsBonusUpgradeEnabled(item.Id()))) {
        _bonusProgressLabel->SetText("Complete");
        _bonusProgressGauge->SetValue(1.0f);
        return;
    }
    _bonusProgressLabel->SetText(engine::Format("{0}/{1}", progress, norm));
    // Both operands are cast because integer division would drop the fraction: 20 of 50 gives 0.4,
    // not 0.
    _bonusProgressGauge->SetValue(static_cast<float>(progress) / static_cast<float>(norm));
}

} // namespace Korvane::Scripts::Scenes::Common
