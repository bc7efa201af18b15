#include "store/floor/TouchCollision.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

namespace Korvane::Scripts::Scenes::Store {

bool TouchCollision::CheckTouchingOrClicking() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

void TouchCollision::Raise(engine::Subject<engine::Unit>& stream) {
    // An area on its way out this frame reports nothing more.
    if (!IsAlive() || !gameObject()->IsAlive()) return;
    if (CheckTouchingOrClicking()) stream.OnNext();
}

} // namespace Korvane::Scripts::Scenes::Store
