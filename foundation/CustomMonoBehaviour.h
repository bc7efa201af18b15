#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Korvane {

// Base of the game's scene components: a cached rectangle transform, a delayed call that dies
// with the object, and activation shortcuts.
class CustomMonoBehaviour : public engine::Component {
public:
    CustomMonoBehaviour() = default;
    CustomMonoBehaviour(const CustomMonoBehaviour&) = default;

    // The object's rectangle transform, looked up again once the cached one is gone; null when
    // the object has none.
    engine::RectTransform* rectTransform();

    // Runs `action` once after `delay` seconds of game time; dropped when the object is destroyed
    // first.
    void ActionAfterDelay(float delay, std::function<void()> action);

    void Activate();
    void Deactivate();
    // The object's own active flag (true under an inactive parent).
    bool IsActive() const;

private:
    engine::Ref<engine::RectTransform> _cachedRectTransform;
};

} // namespace Korvane
