/*
 * Each pop sets the enlarged scale at once and leaves the shrinking to a tween.
 */
#include "foundation/effects/TransformPopper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Utility {

void TransformPopper::Pop() {
    // A pop during an earlier one would otherwise leave two tweens setting the scale.
    _checkTween.Kill();
    transform()->SetLocalScale({1.4f, 1.4f, 1.4f});
    _checkTween = engine::DOScale(transform(), 1.f, 0.1f).SetEase(engine::Ease::OutQuad).SetLink(gameObject());
}

} // namespace Korvane::Scripts::Utility
