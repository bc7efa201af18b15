/*
 * Builds a monster from its sheet row, one column per field; the first cell that fails to parse
 * throws and no monster is created.
 */
#include "data/master/MonsterData.h"

namespace Korvane::Scripts::MasterData {

MonsterData::MonsterData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _dungeon_id = row.Int("dungeon_id");
    _monsterType = row.Enum<Types::MonsterType>("type");
    _spawnCategory = row.Enum<Types::SpawnCategory>("category");
    _monsterAttackEffect = row.Enum<Types::MonsterAttackEffect>("attack_effect");
    _hp = row.Int("hp");
    _attackPower = row.Int("attack");
    _challengeHp = row.Int("hp_challenge");
    _challengeAttackPower = row.Int("attack_challenge");
    _attackInterval = row.Float("interval");
    _normalDropItemId = row.Int("drop_normal");
    _rareDropItemId = row.Int("drop_rare");
    _normalDropWeight = row.Int("weight_normal");
    // Both weights are read unconditionally, so weight_rare must hold an integer even for a
    // monster without a rare drop.
    _rareDropWeight = row.Int("weight_rare");
}

} // namespace Korvane::Scripts::MasterData
