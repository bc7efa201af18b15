/*
 * Answers the quest's questions about badges, soldier ranks and cleared dungeons by reading the
 * master tables and the save, and changes neither.
 */
#include "collecting/CollectingSaveUtility.h"

#include <stdexcept>

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Collecting {

float CollectingSaveUtility::GetItemSpawnMultiplier() {
    const auto* badge = MasterData::MD::Badge().GetData(MasterData::BadgeData::Category::Collecting);
    // A missing badge row is a fault in the data, so it throws rather than scale by a made-up
    // value.
    if (!badge) throw std::logic_error("the badge table has no Collecting badge");
    return badge->Multiplier();
}

bool CollectingSaveUtility::IsEnabledSoldier(int soldierId) {
    // A rank equal to the required one is enough.
    return SaveData::Save::Store().GetRank() >= MasterData::MD::Soldier().GetData(soldierId).RequiredRank();
}

bool CollectingSaveUtility::IsChallengeModeUnlocked() {
    for (const auto& dungeon : MasterData::MD::Dungeon().GetAllData()) {
        if (!SaveData::Save::DungeonStages().IsCleared(dungeon.Id())) return false;
    }
    return true;
}

} // namespace Korvane::Scripts::Scenes::Collecting
