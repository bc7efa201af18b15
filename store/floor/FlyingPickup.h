#pragma once

#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// What popularity and energy pick-ups share: a hop out of the table, a curved flight to the gauge,
// the credit on arrival, then growing and fading away.
class FlyingPickup : public CustomMonoBehaviour {
public:
    static constexpr int SortingOrder = 100;

    FlyingPickup() = default;
    FlyingPickup(const FlyingPickup& other) : CustomMonoBehaviour(other), _spriteRenderer(other._spriteRenderer) {}

    // Template part: the image, a child of the pick-up.
    void SetSpriteRenderer(engine::SpriteRenderer* spriteRenderer) { _spriteRenderer = spriteRenderer; }
    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }

    void SetSortingLayer(engine::SortingLayer sortingLayer);
    // The end point, then the two control points of a curve that bows to the side of `from`.
    static std::array<engine::Vector3, 3> GetPath(engine::Vector3 from, engine::Vector3 to, engine::Vector3 centerLine);
    void PlayFloatingAnimation();
    void StopFloatingAnimation();
    engine::Transform* shootPoint() const { return _shootPoint.get(); }

protected:
    // Scale 1, the image back in place and opaque, no bobbing, no callback.
    void Reset(engine::Transform* shootPoint);
    void Fly(engine::Vector3 from, std::function<void()> onCollected, std::function<void()> credit);

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Transform> _shootPoint;
    std::function<void()> _onCollected;
    engine::TweenHandle _floatingTween;
};

} // namespace Korvane::Scripts::Scenes::Store
