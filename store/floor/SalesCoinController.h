#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SimpleSpriteAnimator.h"
#include "store/ISalesCoin.h"
#include "store/floor/SalesCoinType.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

class SalesCoinCollector;

// One coin of a sale: thrown from the table onto the floor, swept up by the finger or collecting
// itself a little after 3 s, then rising away and going back to its pool.
class SalesCoinController : public CustomMonoBehaviour {
public:
    static constexpr float AutoCollectSeconds = 3.0f;
    static constexpr float AutoCollectStep = 0.03f;

    SalesCoinController() = default;
    SalesCoinController(const SalesCoinController& other)
        : CustomMonoBehaviour(other), _animator(other._animator), _collider(other._collider),
          _spriteRenderer(other._spriteRenderer) {}

    // Template parts.
    void SetParts(Utility::SimpleSpriteAnimator* animator, engine::Collider2D* collider,
                  engine::SpriteRenderer* spriteRenderer);

    void Initialize(SalesCoinType type, SalesCoinCollector* collector);
    void Pop(engine::Vector3 from, engine::Vector3 to, int index, std::function<void()> onCollected);
    void Pick(float delay);
    void SaveToWallet();
    void SpeedUpAnimation(float duration);
    void Shoot(engine::Vector3 to, float delay);

    // Whether a sweep can take it now: landed and not picked.
    bool IsCollectable() const { return _collider && _collider->enabled(); }
    const ISalesCoin* SalesCoin() const { return _salesCoin; }

protected:
    void OnDisable() override;

private:
    void SetCollectable(bool on);

    engine::Ref<Utility::SimpleSpriteAnimator> _animator;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    // The shared, stateless coin of its kind.
    const ISalesCoin* _salesCoin = nullptr;
    std::function<void()> _onCollected;
    engine::Ref<SalesCoinCollector> _collector;
    engine::TweenHandle _speedUpTween;
    engine::TweenHandle _throwTween;
    engine::TweenHandle _landTween;
    // This throw's own collection timer.
    engine::Disposable _autoCollect;
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
