/*
 * Clones pool items from the template and, on return, puts them back under the parent with
 * rotation zeroed, so no tilt carries into the next use.
 */
#include "collecting/battle/DropItemPool.h"

#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Dungeon {

DropItem* DropItemPool::CreateInstance() { return engine::GameObject::Instantiate(*_original, _parent.get(), false); }

void DropItemPool::OnBeforeReturn(DropItem* instance) {
    engine::ObjectPool<DropItem>::OnBeforeReturn(instance);
    instance->gameObject()->SetParent(_parent ? _parent->gameObject() : nullptr, true);
    instance->transform()->SetLocalEulerAngles({0, 0, 0});
}

} // namespace Korvane::Scripts::Scenes::Dungeon
