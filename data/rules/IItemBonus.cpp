/*
 * Adds up the bonus values of one category over the whole item table, giving the bonus kinds their
 * game-wide effect.
 */
#include "data/rules/IItemBonus.h"

#include <cstdint>

#include "data/master/MD.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::Scenes::Common {

int IItemBonus::SumOfEnabledItems(MasterData::Types::ItemBonusCategory kind) {
    using SaveData::Save;
    const float multiplier = Main::SaveUtility::GetItemBonusMultiplier();
    const auto& items = Save::Items();
    // Kept in 64 bits so that adding many int values cannot overflow before Saturate reduces the
    // total to the int result; with no enabled item it stays 0.
    int64_t sum = 0;
    for (const auto& item : MasterData::MD::Item().GetAllData()) {
        if (item.BonusCategory() != kind || !items.IsBonusEnabled(item.Id())) continue;
        sum += item.GetMultipliedBonusValue(multiplier, items.IsBonusUpgradeEnabled(item.Id()));
    }
    return SaveData::SaveData::RecordArithmetic::Saturate(sum);
}

} // namespace Korvane::Scripts::Scenes::Common
