#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Korvane::Scripts::Scenes::Dungeon {

class AttackTarget;
class BattleParty;

// Picks the monsters' targets: the first living soldier, or for a boss the front queue.
class MonsterTargetSelector : public engine::Component {
public:
    MonsterTargetSelector() = default;
    MonsterTargetSelector(const MonsterTargetSelector& other) : engine::Component(other), _battleParty(other._battleParty) {}

    void SetBattleParty(BattleParty* party);
    bool HasTarget() const;
    std::vector<AttackTarget*> SelectTarget(bool isBoss) const;

private:
    engine::Ref<engine::Component> _battleParty;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
