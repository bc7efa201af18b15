/*
 * Holds one monster as read from the sheet. The constructor fills the fields once from a
 * MasterDataRow, and the accessors then return them unchanged; the class has no setters. Identity
 * comes from the base, so two monsters with the same id compare equal whatever their other values
 * are.
 */
#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/MonsterAttackEffect.h"
#include "data/master/types/MonsterType.h"
#include "data/master/types/SpawnCategory.h"

namespace Korvane::Scripts::MasterData {

// One monster: kind, strength (normal and challenge), attack and drops.
class MonsterData : public MasterDataRowBase {
public:
    explicit MonsterData(const MasterDataRow& row);

    int DungeonId() const { return _dungeon_id; }
    Types::MonsterType MonsterType() const { return _monsterType; }
    Types::SpawnCategory SpawnCategory() const { return _spawnCategory; }
    Types::MonsterAttackEffect MonsterAttackEffect() const { return _monsterAttackEffect; }
    int Hp() const { return _hp; }
    int AttackPower() const { return _attackPower; }
    // Challenge strength has its own columns and is not scaled from the normal values, so a change
    // to hp leaves hp_challenge as it was.
    int ChallengeHp() const { return _challengeHp; }
    int ChallengeAttackPower() const { return _challengeAttackPower; }
    // Seconds between attacks.
    float AttackInterval() const { return _attackInterval; }
    int NormalDropItemId() const { return _normalDropItemId; }
    // 0 when the monster has no rare drop.
    int RareDropItemId() const { return _rareDropItemId; }
    int NormalDropWeight() const { return _normalDropWeight; }
    int RareDropWeight() const { return _rareDropWeight; }

private:
    // These initial values last only until the constructor body assigns the parsed cells.
    int _dungeon_id = 0;
    Types::MonsterType _monsterType{};
    Types::SpawnCategory _spawnCategory{};
    Types::MonsterAttackEffect _monsterAttackEffect{};
    int _hp = 0;
    int _attackPower = 0;
    int _challengeHp = 0;
    int _challengeAttackPower = 0;
    float _attackInterval = 0.0f;
    int _normalDropItemId = 0;
    int _rareDropItemId = 0;
    int _normalDropWeight = 0;
    int _rareDropWeight = 0;
};

} // namespace Korvane::Scripts::MasterData
