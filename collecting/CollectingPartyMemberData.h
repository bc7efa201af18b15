#pragma once

#include <string>

#include "data/master/types/MonsterType.h"
#include "data/rules/Money.h"
#include "data/rules/StoreRank.h"

namespace Korvane::Scripts::Scenes::Collecting {

// One hireable soldier as the party list, the level-up list and the battle see it; a copy taken
// when built, so an item bonus gained later shows only in a rebuilt value.
struct CollectingPartyMemberData {
    static constexpr int ValueMax = 99999;

    int Id = 0;
    int CharacterId = 0;
    std::string Name;
    Common::Money Cost;
    Common::Money LevelUpCost;
    Common::StoreRank RequiredRank;
    int BaseHp = 0;
    int BonusHp = 0;
    int BaseAttackPower = 0;
    int BonusAttackPower = 0;
    // The saved level as it is; the derived values use it clamped into the level table.
    int Level = 0;
    int DropBonus = 0;
    MasterData::Types::MonsterType AdvantageMonsterType{};
    float AdvantageAttackPowerRate = 0.0f;

    int Hp() const;
    int AttackPower() const;

    // Throws engine::KeyNotFoundException for an id the soldier table lacks.
    static CollectingPartyMemberData Create(int id);
};

} // namespace Korvane::Scripts::Scenes::Collecting
