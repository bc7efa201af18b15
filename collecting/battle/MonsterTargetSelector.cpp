/*
 * Finds whom the monsters strike by asking the party for its living members and taking the
 * AttackTarget below each one. Nothing is cached, so each call reflects the party as it is then.
 */
#include "collecting/battle/MonsterTargetSelector.h"

#include "collecting/battle/AttackTarget.h"
#include "collecting/battle/BattleParty.h"
#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Dungeon {

namespace {
// Gives null both for an empty reference and for a component that is not a BattleParty; the
// callers treat the two alike.
BattleParty* PartyOf(const engine::Ref<engine::Component>& ref) { return dynamic_cast<BattleParty*>(ref.get()); }
} // namespace

void MonsterTargetSelector::SetBattleParty(BattleParty* party) { _battleParty = party; }

bool MonsterTargetSelector::HasTarget() const {
    auto* party = PartyOf(_battleParty);
    return party && party->GetFirstAliveMember() != nullptr;
}

std::vector<AttackTarget*> MonsterTargetSelector::SelectTarget(bool isBoss) const {
    std::vector<AttackTarget*> targets;
    auto* party = PartyOf(_battleParty);
    if (!party) return targets;
    std::vector<BattlePartyMember*> members;
    if (isBoss) members = party->GetAliveQueueMembers();
    else if (auto* first = party->GetFirstAliveMember()) members.push_back(first);
    for (auto* member : members) {
        // Inactive children are searched too. A member without an AttackTarget is skipped, so the
        // list can be shorter than the member list.
        if (auto* target = member->gameObject()->GetComponentInChildren<AttackTarget>(true)) targets.push_back(target);
    }
    return targets;
}

} // namespace Korvane::Scripts::Scenes::Dungeon
