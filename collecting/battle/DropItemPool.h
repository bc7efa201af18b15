#pragma once

#include "collecting/battle/DropItem.h"
#include "engine/core/Transform.h"
#include "engine/rx/ObjectPool.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The pooled item objects of a quest; idle ones wait under the parent.
class DropItemPool : public engine::ObjectPool<DropItem> {
public:
    DropItemPool(const DropItem* original, engine::Transform* parent) : _original(original), _parent(parent) {}

protected:
    DropItem* CreateInstance() override;
    void OnBeforeReturn(DropItem* instance) override;

private:
    const DropItem* _original;
    engine::Ref<engine::Transform> _parent;
};

// Handed to the battle's item spawners once its characters exist.
struct DropItemPoolAssignMessage {
    explicit DropItemPoolAssignMessage(DropItemPool* pool) : _pool(pool) {}
    DropItemPool* Pool() const { return _pool; }

private:
    DropItemPool* _pool;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
