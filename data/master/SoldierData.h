#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/MonsterType.h"
#include "data/rules/Money.h"
#include "data/rules/StoreRank.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One soldier for hire: looks, fee, strength and growth, and the monster type it is strong against.
class SoldierData : public MasterDataRowBase {
public:
    explicit SoldierData(const MasterDataRow& row);

    const System::LocalizedString& Name() const { return _name; }
    int CharacterId() const { return _characterId; }
    // Base hiring fee.
    Scenes::Common::Money Cost() const { return Scenes::Common::Money(_cost); }
    int BaseHp() const { return _baseHp; }
    // Hit points gained per level.
    int GrowHp() const { return _growHp; }
    int BaseAttackPower() const { return _baseAttackPower; }
    // Attack power gained per level.
    int GrowAttackPower() const { return _growAttackPower; }
    // Seconds between attacks.
    float AttackInterval() const { return _attackInterval; }
    int DropBonus() const { return _dropBonus; }
    Types::MonsterType AdvantageMonsterType() const { return _advantageMonsterType; }
    // Attack factor against the advantage type.
    float AdvantageAttackPowerRate() const { return _advantageAttackPowerRate; }
    Scenes::Common::StoreRank RequiredRank() const { return Scenes::Common::StoreRank(_requiredRank); }

private:
    System::LocalizedString _name;
    int _characterId = 0;
    int _cost = 0;
    int _baseHp = 0;
    int _growHp = 0;
    int _baseAttackPower = 0;
    int _growAttackPower = 0;
    float _attackInterval = 0.0f;
    int _dropBonus = 0;
    Types::MonsterType _advantageMonsterType{};
    float _advantageAttackPowerRate = 0.0f;
    int _requiredRank = 0;
};

} // namespace Korvane::Scripts::MasterData
