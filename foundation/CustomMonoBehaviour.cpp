/*
 * Gives game components shortcuts to their own object: its rectangle transform, its active flag
 * and delayed calls.
 */
#include "foundation/CustomMonoBehaviour.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Korvane {

engine::RectTransform* CustomMonoBehaviour::rectTransform() {
    // Only a found transform is kept; an object without one is searched on each call.
    if (!_cachedRectTransform) _cachedRectTransform = GetComponent<engine::RectTransform>();
    return _cachedRectTransform.get();
}

void CustomMonoBehaviour::ActionAfterDelay(float delay, std::function<void()> action) {
    // Without the link the action could run after its object is gone.
    engine::Tweens::DelayedCall(delay, std::move(action), false).SetLink(gameObject());
}

void CustomMonoBehaviour::Activate() { gameObject()->SetActive(true); }

void CustomMonoBehaviour::Deactivate() { gameObject()->SetActive(false); }

bool CustomMonoBehaviour::IsActive() const { return gameObject()->activeSelf(); }

} // namespace Korvane
