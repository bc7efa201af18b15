#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Korvane::Scripts::Scenes::Dungeon {

class AttackTarget;
class MonsterGroup;

// Picks the soldiers' target: the first living monster.
class PartyTargetSelector : public engine::Component {
public:
    PartyTargetSelector() = default;
    PartyTargetSelector(const PartyTargetSelector& other) : engine::Component(other), _monsterGroup(other._monsterGroup) {}

    void SetMonsterGroup(MonsterGroup* group);
    bool HasTarget() const;
    // None when no monster lives.
    AttackTarget* SelectTarget() const;

private:
    engine::Ref<engine::Component> _monsterGroup;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
