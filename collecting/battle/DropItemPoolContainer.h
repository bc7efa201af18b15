/*
 * Gives a quest one lazily made item pool: the template comes first, Awake preloads, and Pool
 * hands out the same instance on each call until OnDestroy frees it.
 */
#pragma once

#include <memory>

#include "collecting/battle/DropItemPool.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Owns the quest's item pool and fills it ahead, one item a frame.
class DropItemPoolContainer : public CustomMonoBehaviour {
public:
    static constexpr int PreloadCount = 80;

    DropItemPoolContainer() = default;
    // The pool itself is not copied; a copy builds its own from the same template.
    DropItemPoolContainer(const DropItemPoolContainer& other)
        : CustomMonoBehaviour(other), _original(other._original), _parent(other._parent) {}

    void SetTemplateParts(const DropItem* original, engine::Transform* parent);
    DropItemPool* Pool();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const DropItem* _original = nullptr;
    engine::Ref<engine::Transform> _parent;
    std::unique_ptr<DropItemPool> _pool;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
