#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;

// Alpha fades. Each targets the component it fades (see Tweens::Kill) and ends by itself once the
// component is destroyed. A null component gives an empty handle.
TweenHandle DOFade(Graphic* graphic, float endAlpha, float duration);
TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration);
TweenHandle DOFade(SpriteRenderer* renderer, float endAlpha, float duration);

}  // namespace engine
