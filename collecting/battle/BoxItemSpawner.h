#pragma once

#include "collecting/battle/DropItemPool.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/WeightRandomSelector.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A treasure box's items: two of the dungeon's last rare item first, then weighted draws over
// every monster of the dungeon with the rare items weighted up.
class BoxItemSpawner : public CustomMonoBehaviour {
public:
    BoxItemSpawner() = default;
    BoxItemSpawner(const BoxItemSpawner& other) : CustomMonoBehaviour(other), _itemDropRect(other._itemDropRect) {}

    void SetItemDropRect(engine::RectTransform* itemDropRect) { _itemDropRect = itemDropRect; }
    void InitializeSelector(int dungeonId);
    // Lasts as long as the burst.
    engine::Task<> SpawnItems(int number, engine::CancellationToken token);
    void SpawnItem();
    int GetRandomItemId() const { return _itemSelector.Select(); }
    int RareItemId() const { return _rareItemId; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> _itemDropRect;
    DropItemPool* _itemPool = nullptr;
    Utility::WeightRandomSelector<int> _itemSelector;
    int _rareItemId = 0;
    int _rareItemSpawnCount = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
