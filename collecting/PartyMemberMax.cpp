/*
 * Computes the party size afresh from master data and the save on each call.
 */
#include "collecting/PartyMemberMax.h"

#include <algorithm>
#include <cstdint>

#include "data/master/MD.h"
#include "data/rules/ItemBonus.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Collecting {

int PartyMemberMax::Get() {
    int64_t count = 1;
    for (const auto& dungeon : MasterData::MD::Dungeon().GetAllData()) {
        const auto stages = MasterData::MD::DungeonStage().GetDataByDungeon(dungeon.Id());
        // The empty check must come first, as back() on an empty list is undefined.
        if (!stages.empty() && SaveData::Save::DungeonStages().IsCleared(stages.back()->Id())) ++count;
    }
    count += Common::ItemBonus::GetEffectValue(Common::ItemBonus::ItemBonusCategory::Soldier);
    // Six cleared dungeons and a bonus of 4 give 11, cut to 9.
    return static_cast<int>(std::clamp<int64_t>(count, 1, Limit));
}

} // namespace Korvane::Scripts::Scenes::Collecting
