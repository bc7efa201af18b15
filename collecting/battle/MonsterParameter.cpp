/*
 * Copies a monster's master row into plain values, so that battle code need not look up the master
 * data or the save again.
 */
#include "collecting/battle/MonsterParameter.h"

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Dungeon {

MonsterParameter::MonsterParameter(int monsterId, int dungeonId, MasterData::Types::SpawnCategory spawnCategory) {
    const auto& row = MasterData::MD::Monster().GetData(monsterId);
    // Challenge mode swaps only the hit points and attack power; the attack interval, drop ids and
    // drop weights come from the same columns in both modes.
    const bool challenge = SaveData::Save::DungeonStages().IsChallengeMode(dungeonId);
    Id = row.Id();
    MonsterType = row.MonsterType();
    Hp = challenge ? row.ChallengeHp() : row.Hp();
    AttackPower = challenge ? row.ChallengeAttackPower() : row.AttackPower();
    AttackInterval = row.AttackInterval();
    DungeonId = dungeonId;
    SpawnCategory = spawnCategory;
    AttackEffect = row.MonsterAttackEffect();
    NormalDropId = row.NormalDropItemId();
    RareDropId = row.RareDropItemId();
    NormalDropWeight = row.NormalDropWeight();
    RareDropWeight = row.RareDropWeight();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
