/*
 * Finds whom the soldiers strike: the monster group names its first living monster, and the
 * AttackTarget is looked up below it on each call.
 */
#include "collecting/battle/PartyTargetSelector.h"

#include "collecting/battle/AttackTarget.h"
#include "collecting/battle/MonsterGroup.h"
#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void PartyTargetSelector::SetMonsterGroup(MonsterGroup* group) { _monsterGroup = group; }

bool PartyTargetSelector::HasTarget() const {
    // The cast gives null for an unset reference or a component of another type, and both count as
    // no target.
    auto* group = dynamic_cast<MonsterGroup*>(_monsterGroup.get());
    return group && group->GetFirstAliveMonster() != nullptr;
}

AttackTarget* PartyTargetSelector::SelectTarget() const {
    auto* group = dynamic_cast<MonsterGroup*>(_monsterGroup.get());
    Monster* monster = group ? group->GetFirstAliveMonster() : nullptr;
    // Inactive children are searched too; a monster without an AttackTarget also yields null.
    return monster ? monster->gameObject()->GetComponentInChildren<AttackTarget>(true) : nullptr;
}

} // namespace Korvane::Scripts::Scenes::Dungeon
