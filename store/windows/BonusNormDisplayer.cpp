/*
 * Shows how far an item has come towards its sales bonus, or towards the bonus upgrade, taking the
 * counts from the bonus rules and the finished state from the save data.
 */
#include "store/windows/BonusNormDisplayer.h"

#include "data/rules/ItemBonus.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "foundation/ColorPicker.h"

namespace Korvane::Scripts::Scenes::Store {

void BonusNormDisplayer::Display(const MasterData::ItemData& item) {
    const auto [current, norm, isUpgradePhase] = Common::ItemBonus::GetProgress(item.Id());
    if (_gauge) {
        if (engine::RectTransform* fill = _gauge->fillRect()) {
            if (auto* image = fill->gameObject()->GetComponent<engine::Image>())
                image->SetColor(isUpgradePhase ? Utility::ColorPicker::Pick("BonusUpgradeGaugeColor")
                                               : engine::Color::white());
        }
    }
    const auto& items = SaveData::Save::Items();
    // In the upgrade phase the first bonus alone is not enough, so the gauge stays until the
    // upgrade is enabled too.
    const bool complete =
        items.IsBonusEnabled(item.Id()) && (!isUpgradePhase || items.IsBonusUpgradeEnabled(item.Id()));
    if (complete) {
        if (_gauge) _gauge->gameObject()->SetActive(false);
        if (_normLabel) _normLabel->SetText("");
        return;
    }
    if (_gauge) {
        // An earlier call for a completed item may have hidden the gauge.
        _gauge->gameObject()->SetActive(true);
        // With 3 of 12 the gauge stands at 0.25; without the casts the integer division would give
        // 0.
        _gauge->SetValue(norm > 0 ? static_cast<float>(current) / static_cast<float>(norm) : 1.0f);
    }
    if (_normLabel) _normLabel->SetText(engine::Format("{0}/{1}", current, norm));
}

} // namespace Korvane::Scripts::Scenes::Store
