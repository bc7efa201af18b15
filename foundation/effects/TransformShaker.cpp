/*
 * Builds a vertical shake from four linear moves and a closing reset, and hands the tween to the
 * caller.
 */
#include "foundation/effects/TransformShaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Vellicor {

engine::TweenHandle TransformShaker::Shake() {
    constexpr float Step = 0.05f;
    // The height comes from Awake, not from the present position, so repeated shakes do not drift.
    // With height 100 and radius 30 the targets are 70, 130, 70 and 130.
    const float y = _defaultPosition.y;
    engine::Transform* t = transform();
    engine::Sequence s = engine::Tweens::Sequence();
    for (float to : {y - _radius, y + _radius, y - _radius, y + _radius})
        s.Append(engine::DOLocalMoveY(t, to, Step).SetEase(engine::Ease::Linear));
    engine::Ref<engine::Transform> ref = t;
    // The last move ends a radius too high, so this step restores the height. It reads x and z
    // only now, which keeps sideways movement made during the shake.
    s.AppendCallback([ref, y] {
        if (!ref) return;
        engine::Vector3 p = ref->localPosition();
        ref->SetLocalPosition({p.x, y, p.z});
    });
    s.SetLink(gameObject());
    return s;
}

} // namespace Korvane::Vellicor
