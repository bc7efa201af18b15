/*
 * Tells a click from a long press and reports each on its own stream, with both also merged into a
 * third. A press starts a countdown that runs once per pass, and lifting the pointer cancels it.
 */
#include "foundation/ui/ButtonLongPressDetector.h"

#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"

namespace Korvane::Vellicor {

// Only the two timings are copied; subscribers, a running countdown and the press state stay with
// the original.
ButtonLongPressDetector::ButtonLongPressDetector(const ButtonLongPressDetector& other)
    : engine::IEventSystemHandler(other),
      CustomMonoBehaviour(other),
      engine::IPointerDownHandler(other),
      engine::IPointerUpHandler(other),
      engine::IPointerClickHandler(other),
      _longPressTime(other._longPressTime),
      _invokeInterval(other._invokeInterval) {}

void ButtonLongPressDetector::Awake() {
    Stream merged = _onClickOrLongPress;
    _onClick->Subscribe([merged](engine::Unit u) { merged->OnNext(u); }).AddTo(gameObject());
    _onLongPress->Subscribe([merged](engine::Unit u) { merged->OnNext(u); }).AddTo(gameObject());
}

void ButtonLongPressDetector::OnDestroy() { _frames.Cancel(); }

bool ButtonLongPressDetector::IsInteractable() const {
    const auto* selectable = GetComponent<engine::Selectable>();
    return selectable && selectable->IsInteractable();
}

void ButtonLongPressDetector::OnPointerDown(engine::PointerEventData&) {
    if (!IsInteractable()) return;
    _isInvoked = false;
    _waitTime = _longPressTime;
    // Drops any countdown still running, so a second press cannot make two of them count at once.
    _frames.Cancel();
    engine::Ref<ButtonLongPressDetector> self = this;
    _frames = engine::Scheduler::Current().EachPass([self] { return self && self->Tick(); }, true);
}

void ButtonLongPressDetector::OnPointerUp(engine::PointerEventData&) { _frames.Cancel(); }

void ButtonLongPressDetector::OnPointerClick(engine::PointerEventData&) {
    if (!IsInteractable()) return;
    // The flag outlives the pointer's release, so letting go after a long press does not also
    // count as a click.
    if (!_isInvoked) _onClick->OnNext();
}

bool ButtonLongPressDetector::Tick() {
    // Losing interactability pauses the countdown without ending it; the remaining wait carries on
    // if the button recovers during the same hold.
    if (!IsInteractable()) return true;
    // With a press time of 0.5 and an interval of 0.1, a hold fires after about 0.5 s and then
    // about every 0.1 s. An interval of 0 fires once per hold, and a press time of 0 does not
    // fire.
    if (_waitTime <= 0 || (_isInvoked && _invokeInterval <= 0)) return true;
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime <= 0) {
        _onLongPress->OnNext();
        _isInvoked = true;
        _waitTime = _invokeInterval;
    }
    return true;
}

} // namespace Korvane::Vellicor
