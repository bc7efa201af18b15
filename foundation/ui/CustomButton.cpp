/*
 * Turns pointer events into streams and hangs the button's own behaviour on those same streams.
 * The pointer handlers check the enabled flag and then push into a subject; the reactions
 * subscribed by BindReactions do the scaling, the colouring and the timers. A press arms a
 * one-shot timer, whose firing marks the coming click to be skipped and starts the repeating
 * timer; the release stops both. The reactions exist only once InitializeIfNeeded has run, from
 * Awake or from the first Enable or Disable.
 */
#include "foundation/ui/CustomButton.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::UI {

namespace {

// The one timestamp every button shares, on the monotonic clock: a device clock set back must not
// make the buttons ignore clicks.
struct LastClick : engine::EngineService {
    // Minus infinity puts the first click infinitely far from the last one, so it passes whatever
    // the clock reads.
    double time = -std::numeric_limits<double>::infinity();
};

LastClick& LastClickState() { return engine::Engine::Current().Service<LastClick>(); }

double Now() { return engine::Engine::Current().clock().MonotonicSeconds(); }

} // namespace

// The reactions capture `this`, so a copy has to bind its own. Copying _isInitialized as true
// would leave it with no reactions at all.
CustomButton::CustomButton(const CustomButton& other)
    : engine::IEventSystemHandler(other),
      CustomMonoBehaviour(other),
      engine::IPointerClickHandler(other),
      engine::IPointerDownHandler(other),
      engine::IPointerUpHandler(other),
      _image(other._image),
      _normalColor(other._normalColor),
      _pressedColor(other._pressedColor),
      _disabledColor(other._disabledColor),
      _isChangeColorOnPressed(other._isChangeColorOnPressed),
      _isScaleOnPressed(other._isScaleOnPressed),
      _invokeClickWhenLongPressing(other._invokeClickWhenLongPressing),
      _longPressTime(other._longPressTime),
      _longPressingInterval(other._longPressingInterval) {}

void CustomButton::Awake() { InitializeIfNeeded(); }

void CustomButton::OnDestroy() {
    _longPressTimer.Cancel();
    _longPressingTimer.Cancel();
    _clearSkip.Cancel();
}

// The flag is what keeps the reactions from being subscribed twice. The scale found here becomes
// the resting scale that each release returns to.
void CustomButton::InitializeIfNeeded() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!_image) _image = GetComponent<engine::Image>();
    _baseScale = transform()->localScale();
    BindReactions();
}

void CustomButton::BindReactions() {
    _onPointerDown.Subscribe([this](engine::Unit) {
        if (_isScaleOnPressed) TweenScale(_baseScale * PressedScale);
        if (_isChangeColorOnPressed && _image) _image->SetColor(_pressedColor);
    }).AddTo(this);
    _onPointerUp.Subscribe([this](engine::Unit) {
        if (_isScaleOnPressed) TweenScale(_baseScale);
        if (_isChangeColorOnPressed && _image) _image->SetColor(_normalColor);
    }).AddTo(this);
    // The long-press detector: armed by a press, dropped by the release.
    _onPointerDown.Subscribe([this](engine::Unit) { ArmLongPress(); }).AddTo(this);
    _onPointerUp.Subscribe([this](engine::Unit) {
        _longPressTimer.Cancel();
        _longPressingTimer.Cancel();
    }).AddTo(this);
    _onLongPress.Subscribe([this](engine::Unit) {
        // Set while the pointer is still down, so the click that follows the release already finds
        // it.
        _skipClick = true;
        BeginLongPressing();
    }).AddTo(this);
}

void CustomButton::ArmLongPress() {
    // A second press without a release in between must not leave two timers running.
    _longPressTimer.Cancel();
    engine::Ref<CustomButton> self = this;
    _longPressTimer = engine::Scheduler::Current().After(_longPressTime, engine::TimeKind::Scaled, [self] {
        if (self && self->_isEnabled) self->_onLongPress.OnNext();
    });
}

void CustomButton::BeginLongPressing() {
    _longPressingTimer.Cancel();
    engine::Ref<CustomButton> self = this;
    // These clicks neither pass the debounce nor move its timestamp.
    _longPressingTimer = engine::Scheduler::Current().Every(
        _longPressingInterval, _longPressingInterval, engine::TimeKind::Scaled, [self] {
            if (!self) return;
            self->_onLongPressing.OnNext();
            // Tested again because a subscriber of OnLongPressing may have destroyed the button.
            if (self && self->_invokeClickWhenLongPressing) self->_onClick.OnNext();
        });
}

void CustomButton::TweenScale(engine::Vector3 to) {
    // A quick release would otherwise have the press tween and its own tween pulling the same
    // scale two ways.
    _scaleTween.Kill();
    _scaleTween = engine::DOScale(transform(), to, PressDuration).SetLink(gameObject());
}

// Disable needs this because OnPointerUp returns early on a disabled button, so the release could
// neither stop the timers nor restore the scale. When nothing is held, the scale is left alone and
// a release tween still running may finish.
void CustomButton::EndHold() {
    _longPressTimer.Cancel();
    _longPressingTimer.Cancel();
    _skipClick = false;
    if (!_isHeld) return;
    _isHeld = false;
    if (_isScaleOnPressed) {
        _scaleTween.Kill();
        transform()->SetLocalScale(_baseScale);
    }
}

void CustomButton::SetEnabled(bool isEnabled) {
    if (isEnabled) Enable();
    else Disable();
}

void CustomButton::Enable() {
    InitializeIfNeeded();
    if (_image) {
        _image->SetColor(_normalColor);
        _image->SetRaycastTarget(true);
    }
    _isEnabled = true;
}

void CustomButton::Disable() {
    InitializeIfNeeded();
    EndHold();
    if (_image) {
        _image->SetColor(_disabledColor);
        _image->SetRaycastTarget(false);
    }
    _isEnabled = false;
}

void CustomButton::OnPointerDown(engine::PointerEventData&) {
    if (!_isEnabled) return;
    _isHeld = true;
    _onPointerDown.OnNext();
}

void CustomButton::OnPointerUp(engine::PointerEventData&) {
    if (!_isEnabled) return;
    _isHeld = false;
    // The click of this release comes right after, in this frame's input; the flag is cleared once
    // that is over.
    _clearSkip.Cancel();
    // A release need not be followed by a click. Without this clearing, the flag of a long press
    // would then swallow the click of the next press.
    engine::Ref<CustomButton> self = this;
    _clearSkip = engine::Scheduler::Current().AtFrame(0, [self] {
        if (self) self->_skipClick = false;
    });
    _onPointerUp.OnNext();
}

void CustomButton::OnPointerClick(engine::PointerEventData&) {
    if (!_isEnabled) return;
    if (_skipClick) {
        _skipClick = false;
        return;
    }
    LastClick& last = LastClickState();
    const double now = Now();
    // A hair of slack keeps "0.05 s or less" true when the clock's sum rounds up.
    if (now - last.time <= ClickInterval + 1e-9) return;
    // Only a counted click moves the timestamp. After one at 10.00 s, a click at 10.04 is dropped
    // and does not restart the window, so one at 10.06 counts.
    last.time = now;
    _onClick.OnNext();
}

} // namespace Korvane::Scripts::UI
