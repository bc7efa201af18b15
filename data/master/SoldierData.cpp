/*
 * Builds a soldier from its sheet row; some columns differ in name from their fields, such as fee
 * for the cost.
 */
#include "data/master/SoldierData.h"

namespace Korvane::Scripts::MasterData {

SoldierData::SoldierData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _name = row.Localized("name");
    _characterId = row.Int("chara_id");
    _cost = row.Int("fee");
    _baseHp = row.Int("hp_base");
    _growHp = row.Int("hp_grow");
    _baseAttackPower = row.Int("attack_base");
    _growAttackPower = row.Int("attack_grow");
    _attackInterval = row.Float("interval");
    _dropBonus = row.Int("drop_bonus");
    // Parsed for every soldier, so the cell must hold a MonsterType member by name or number.
    _advantageMonsterType = row.Enum<Types::MonsterType>("advantage_type");
    _advantageAttackPowerRate = row.Float("advantage_rate");
    _requiredRank = row.Int("required_rank");
}

} // namespace Korvane::Scripts::MasterData
