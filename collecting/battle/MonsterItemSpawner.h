#pragma once

#include "collecting/battle/DropItemPool.h"
#include "collecting/battle/Monster.h"
#include "foundation/CustomMonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "foundation/WeightRandomSelector.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Drops a monster's items, 0.05 s apart, from its attack target into the drop area.
class MonsterItemSpawner : public CustomMonoBehaviour {
public:
    static constexpr float SpawnInterval = 0.05f;
    static constexpr float JumpHeight = 300.0f;
    static constexpr float JumpSeconds = 0.3f;

    MonsterItemSpawner() = default;
    MonsterItemSpawner(const MonsterItemSpawner& other)
        : CustomMonoBehaviour(other), _monster(other._monster), _monsterAttackTarget(other._monsterAttackTarget),
          _itemDropRect(other._itemDropRect) {}

    void SetParts(Monster* monster, AttackTarget* attackTarget);
    void SetItemDropRect(engine::RectTransform* itemDropRect) { _itemDropRect = itemDropRect; }

    void SpawnItems(int number);
    void SpawnItem();
    int GetRandomItemId();
    void InitializeSelectorIfNeeded();
    // A jump to a uniform point of the drop area; the item is collectable once it lands.
    static void JumpRandom(DropItem* item, engine::RectTransform* itemDropRect);

protected:
    void Awake() override;

private:
    engine::Ref<Monster> _monster;
    engine::Ref<AttackTarget> _monsterAttackTarget;
    DropItemPool* _itemPool = nullptr;
    engine::Ref<engine::RectTransform> _itemDropRect;
    Utility::WeightRandomSelector<int> _itemSelector;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
