/*
 * Builds the item pool on first request and keeps it until destruction. The template has to be set
 * before Awake, or nothing is preloaded, and before Pool, which throws without one.
 */
#include "collecting/battle/DropItemPoolContainer.h"

#include <stdexcept>

namespace Korvane::Scripts::Scenes::Dungeon {

void DropItemPoolContainer::SetTemplateParts(const DropItem* original, engine::Transform* parent) {
    _original = original;
    _parent = parent;
}

DropItemPool* DropItemPoolContainer::Pool() {
    if (!_pool) {
        if (!_original) throw std::logic_error("the item pool has no item template");
        _pool = std::make_unique<DropItemPool>(_original, _parent.get());
    }
    return _pool.get();
}

void DropItemPoolContainer::Awake() {
    if (!_original) return;
    Pool()->PreloadAsync(PreloadCount, 1).AddTo(this);
}

void DropItemPoolContainer::OnDestroy() { _pool.reset(); }

} // namespace Korvane::Scripts::Scenes::Dungeon
