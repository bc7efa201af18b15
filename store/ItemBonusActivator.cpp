/*
 * Compares sales counts in the save with each item's norm and switches on what has been earned.
 * Both passes skip flags already set, so calling again without new sales returns an empty list.
 */
#include "store/ItemBonusActivator.h"

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Store {

using SaveData::Save;

std::vector<const MasterData::ItemData*> ItemBonusActivator::ActivateIfNeeded() {
    std::vector<const MasterData::ItemData*> enabled;
    auto& items = Save::Items();
    for (const auto& row : MasterData::MD::Item().GetAllData()) {
        // Reaching the norm is enough: with a norm of 100, 99 sold is skipped and 100 qualifies.
        if (items.IsBonusEnabled(row.Id()) || items.GetSoldCount(row.Id()) < row.BonusNorm()) continue;
        items.SetBonusEnabled(row.Id(), true);
        // Points at the table's row, which is why the loop takes a reference; with a copy, the
        // pointer would outlive its target.
        enabled.push_back(&row);
    }
    return enabled;
}

std::vector<const MasterData::ItemData*> ItemBonusActivator::UpgradeIfNeeded() {
    std::vector<const MasterData::ItemData*> upgraded;
    auto& items = Save::Items();
    for (const auto& row : MasterData::MD::Item().GetAllData()) {
        // The upgrade uses its own sold count but the same norm, and does not test whether the
        // basic bonus is on.
        if (!row.CanUpgradeBonus() || items.IsBonusUpgradeEnabled(row.Id()) ||
            items.GetUpgradeSoldCount(row.Id()) < row.BonusNorm())
            continue;
        items.SetBonusUpgradeEnabled(row.Id(), true);
        upgraded.push_back(&row);
    }
    return upgraded;
}

} // namespace Korvane::Scripts::Scenes::Store
