/*
 * Keeps the monsters of one battle together with the places they were put at. The selector and the
 * drop area are handed on to the monsters while they are created, so they have to be set before
 * Initialize.
 */
#pragma once

#include <vector>

#include "collecting/battle/Monster.h"
#include "collecting/battle/MonsterGroupParameters.h"
#include "collecting/battle/MonsterTargetSelector.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The monsters of one battle, placed at the active points below the group.
class MonsterGroup : public CustomMonoBehaviour {
public:
    MonsterGroup() = default;
    // Takes over the template parts only; a copy starts without monsters or places.
    MonsterGroup(const MonsterGroup& other)
        : CustomMonoBehaviour(other), _targetSelector(other._targetSelector), _itemDropRect(other._itemDropRect) {}

    void SetTemplateParts(MonsterTargetSelector* targetSelector, engine::RectTransform* itemDropRect);

    void Initialize(const MonsterGroupParameters& parameters, bool isFirstBattle);
    Monster* GetFirstAliveMonster() const;
    // Also true before Initialize, when there are no monsters yet.
    bool IsAllDead() const { return GetFirstAliveMonster() == nullptr; }
    void DisableDamage();
    // An entry may be null once its monster is destroyed.
    const std::vector<engine::Ref<Monster>>& GetMonsters() const { return _monsters; }
    engine::RectTransform* GetItemDropRect() const { return _itemDropRect.get(); }

private:
    engine::Ref<MonsterTargetSelector> _targetSelector;
    engine::Ref<engine::RectTransform> _itemDropRect;
    std::vector<engine::Ref<Monster>> _monsters;
    std::vector<engine::Ref<engine::Transform>> _popPoints;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
