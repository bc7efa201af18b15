#pragma once

#include "data/master/ItemData.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

class DropItemPool;

// A dropped item: flies to where it lands, lies there, blinks from 2 s and is gone at 3.5 s
// unless it is picked up first. Its object goes back to its pool either way.
class DropItem : public CustomMonoBehaviour {
public:
    static constexpr const char* Tag = "Item";
    static constexpr float BlinkSeconds = 2.0f;
    static constexpr float DisappearSeconds = 3.5f;

    DropItem() = default;
    DropItem(const DropItem& other)
        : CustomMonoBehaviour(other), _spriteRenderer(other._spriteRenderer), _collider2D(other._collider2D) {}

    void SetParts(engine::SpriteRenderer* spriteRenderer, engine::Collider2D* collider);

    // Throws engine::KeyNotFoundException for an unknown item.
    void Setup(int itemId, DropItemPool* pool);
    void Pick();
    void EnableCollider();
    void StartTimer();
    void StartBlink();
    void StopBlink();
    const MasterData::ItemData* ItemData() const { return _itemData; }
    bool IsColliderEnabled() const;
    bool IsPicked() const { return _isPicked; }

protected:
    void Awake() override;

private:
    void ReturnToPool();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Collider2D> _collider2D;
    const MasterData::ItemData* _itemData = nullptr;
    DropItemPool* _pool = nullptr;
    engine::CompositeDisposable _compositeDisposable;
    engine::TweenHandle _blinkTween;
    bool _isPicked = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
