#pragma once

#include "data/master/types/MonsterAttackEffect.h"
#include "data/master/types/MonsterType.h"
#include "data/master/types/SpawnCategory.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// One monster's values for one battle; strength follows the dungeon's challenge mode at the
// moment it is built.
struct MonsterParameter {
    MonsterParameter() = default;
    // Throws engine::KeyNotFoundException for an unknown monster.
    MonsterParameter(int monsterId, int dungeonId, MasterData::Types::SpawnCategory spawnCategory);

    int Id = 0;
    MasterData::Types::MonsterType MonsterType{};
    int Hp = 0;
    int AttackPower = 0;
    float AttackInterval = 0.0f;
    int DungeonId = 0;
    MasterData::Types::SpawnCategory SpawnCategory{};
    MasterData::Types::MonsterAttackEffect AttackEffect{};
    int NormalDropId = 0;
    int RareDropId = 0;
    int NormalDropWeight = 0;
    int RareDropWeight = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
