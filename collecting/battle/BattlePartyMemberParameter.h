#pragma once

#include "collecting/CollectingPartyMemberData.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// One soldier's fixed values for a quest's battles.
struct BattlePartyMemberParameter {
    BattlePartyMemberParameter() = default;
    // Throws engine::KeyNotFoundException for an unknown soldier.
    BattlePartyMemberParameter(int memberNo, int soldierId);

    // 1 to 9, in the order the party was chosen.
    int MemberNo = 0;
    float AttackInterval = 0.0f;
    Collecting::CollectingPartyMemberData _param;

    int SoldierId() const { return _param.Id; }
    int Hp() const { return _param.Hp(); }
    int AttackPower() const { return _param.AttackPower(); }
    int DropBonus() const { return _param.DropBonus; }
    MasterData::Types::MonsterType AdvantageMonsterType() const { return _param.AdvantageMonsterType; }
    float AdvantageAttackPowerRate() const { return _param.AdvantageAttackPowerRate; }
};

} // namespace Korvane::Scripts::Scenes::Dungeon
