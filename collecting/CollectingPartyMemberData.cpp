/*
 * Turns a soldier's table row, the saved level and the current item bonuses into one flat value.
 * Create keeps base and bonus figures apart; Hp and AttackPower add them on demand and stop at
 * ValueMax.
 */
#include "collecting/CollectingPartyMemberData.h"

#include <algorithm>
#include <cstdint>

#include "data/master/MD.h"
#include "data/rules/ItemBonus.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Collecting {

namespace {

// Adds in 64 bits, so the cap is applied to the true sum: 99990 + 20 gives 99999.
int CappedSum(int a, int b) {
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(a) + b, CollectingPartyMemberData::ValueMax));
}

// base + level × grow, held inside int: a table with huge growth must not wrap round.
int Grown(int base, int level, int grow) {
    // Level 1 already adds one step of growth: base 100, level 5 and growth 20 give 200.
    const int64_t v = static_cast<int64_t>(base) + static_cast<int64_t>(level) * grow;
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

int CollectingPartyMemberData::Hp() const { return CappedSum(BaseHp, BonusHp); }
int CollectingPartyMemberData::AttackPower() const { return CappedSum(BaseAttackPower, BonusAttackPower); }

CollectingPartyMemberData CollectingPartyMemberData::Create(int id) {
    using Kind = Common::ItemBonus::ItemBonusCategory;
    const auto& row = MasterData::MD::Soldier().GetData(id);
    const int savedLevel = SaveData::Save::SoldierStatus().GetLevel(id);
    // A transferred or edited save may hold a level the table does not know.
    const int level = std::clamp(savedLevel, 1, std::max(1, MasterData::MD::Exp().GetMaxLevel()));

    CollectingPartyMemberData d;
    d.Id = row.Id();
    d.CharacterId = row.CharacterId();
    d.Name = row.Name().Get();
    // Hiring costs 10 more per clamped level, so a level 5 soldier costs the row's price plus 50.
    d.Cost = row.Cost() + Common::Money(static_cast<int32_t>(std::min<int64_t>(10LL * level, INT32_MAX)));
    d.LevelUpCost = Common::Money(MasterData::MD::Exp().GetData(level).Next());
    d.RequiredRank = row.RequiredRank();
    d.BaseHp = Grown(row.BaseHp(), level, row.GrowHp());
    d.BonusHp = Common::ItemBonus::GetEffectValue(Kind::PartyHp);
    d.BaseAttackPower = Grown(row.BaseAttackPower(), level, row.GrowAttackPower());
    d.BonusAttackPower = Common::ItemBonus::GetEffectValue(Kind::PartyAttack);
    // The raw level goes in here: a saved 0 stays 0 although the figures above were worked out for
    // level 1.
    d.Level = savedLevel;
    d.DropBonus = row.DropBonus();
    d.AdvantageMonsterType = row.AdvantageMonsterType();
    d.AdvantageAttackPowerRate = row.AdvantageAttackPowerRate();
    return d;
}

} // namespace Korvane::Scripts::Scenes::Collecting
