/*
 * Plays an endless expand-and-wait loop, entered partway through according to the unscaled clock;
 * stopping it puts the scale back to 1.
 */
#include "foundation/effects/NewMark.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/DotweenExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

void NewMark::StopAnimation() {
    _tween.Kill();
    transform()->SetLocalScale({1, 1, 1});
}

void NewMark::PlayAnimation() {
    StopAnimation();
    _tween = engine::Tweens::Sequence();
    _tween.Append(DotweenExtensions::DOExpand(transform(), 1.2f, 0.2f));
    _tween.AppendInterval(CycleSeconds - 0.2f);
    _tween.SetLoops(-1).SetLink(gameObject());
    // At 7.5 s on the clock the phase is 7.5 - 6 * 1.2 = 0.3, so the badge joins 0.3 s into its
    // cycle.
    const double phase = std::fmod(engine::Time::unscaledTime(), static_cast<double>(CycleSeconds));
    _tween.Goto(static_cast<float>(phase), true);
}

} // namespace Korvane::Scripts::Scenes::Common
