/*
 * Builds short sequences whose steps run one after another and hands them to the caller.
 */
#include "foundation/DotweenExtensions.h"

#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane {

engine::Sequence DotweenExtensions::DOExpand(engine::Transform* transform, float relativeScale, float duration) {
    // Read when the sequence is built, not when it plays, and used as the end value, so call this
    // with the transform at rest.
    const engine::Vector3 scale = transform->localScale();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(transform, scale * relativeScale, duration / 2));
    sequence.Append(engine::DOScale(transform, scale, duration / 2));
    return sequence;
}

engine::Sequence DotweenExtensions::DOBlinkForSequence(engine::Graphic* graphic, float baseAlpha, float blinkingAlpha,
                                                       int times, float duration) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    for (int i = 0; i < times; ++i) {
        // 2 times over 1 second give waits of 0.25; the fades take no time, so the four waits fill
        // the duration.
        const float wait = duration / static_cast<float>(times) / 2;
        sequence.Append(engine::DOFade(graphic, blinkingAlpha, 0));
        sequence.AppendInterval(wait);
        sequence.Append(engine::DOFade(graphic, baseAlpha, 0));
        sequence.AppendInterval(wait);
    }
    return sequence;
}

} // namespace Korvane
