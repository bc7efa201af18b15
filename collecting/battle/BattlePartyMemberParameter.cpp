/*
 * Looks a soldier up by id in the master data, taking the attack interval from its row and the
 * other values from CollectingPartyMemberData.
 */
#include "collecting/battle/BattlePartyMemberParameter.h"

#include "data/master/MD.h"

namespace Korvane::Scripts::Scenes::Dungeon {

BattlePartyMemberParameter::BattlePartyMemberParameter(int memberNo, int soldierId)
    : MemberNo(memberNo),
      AttackInterval(MasterData::MD::Soldier().GetData(soldierId).AttackInterval()),
      _param(Collecting::CollectingPartyMemberData::Create(soldierId)) {}

} // namespace Korvane::Scripts::Scenes::Dungeon
