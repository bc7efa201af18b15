#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::UI {

// The button of every screen. It turns the pointer events on its image into five streams, shrinks
// a little while pressed, detects a long press with repeats, swallows the click that ends a long
// press, and drops a click that comes within 0.05 s of the last counted click of any button. It
// plays no sound: the handlers do.
class CustomButton : public CustomMonoBehaviour,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    // Clicks closer than this to the last counted one are dropped.
    static constexpr double ClickInterval = 0.05;
    static constexpr float PressedScale = 0.95f;
    static constexpr float PressDuration = 0.05f;

    CustomButton() = default;
    // A copy takes the settings; it starts uninitialised, enabled and with fresh streams.
    CustomButton(const CustomButton& other);

    engine::Observable<engine::Unit> OnClickAsObservable() const { return _onClick.AsObservable(); }
    engine::Observable<engine::Unit> OnPointerDownAsObservable() const { return _onPointerDown.AsObservable(); }
    engine::Observable<engine::Unit> OnPointerUpAsObservable() const { return _onPointerUp.AsObservable(); }
    engine::Observable<engine::Unit> OnLongPressAsObservable() const { return _onLongPress.AsObservable(); }
    engine::Observable<engine::Unit> OnLongPressingAsObservable() const { return _onLongPressing.AsObservable(); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    // Normal colour, hit-tested, raising events.
    void Enable();
    // Disabled colour, not hit-tested, silent. A hold in progress ends: its timers stop and the
    // button returns to its resting scale.
    void Disable();

    // Template settings.
    engine::Image* image() const { return _image.get(); }
    void SetImage(engine::Image* image) { _image = image; }
    void SetNormalColor(engine::Color c) { _normalColor = c; }
    void SetPressedColor(engine::Color c) { _pressedColor = c; }
    void SetDisabledColor(engine::Color c) { _disabledColor = c; }
    void SetChangeColorOnPressed(bool on) { _isChangeColorOnPressed = on; }
    void SetScaleOnPressed(bool on) { _isScaleOnPressed = on; }
    void SetInvokeClickWhenLongPressing(bool on) { _invokeClickWhenLongPressing = on; }
    void SetLongPressTime(float seconds) { _longPressTime = seconds; }
    void SetLongPressingInterval(float seconds) { _longPressingInterval = seconds; }

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializeIfNeeded();
    void BindReactions();
    void ArmLongPress();
    void BeginLongPressing();
    void EndHold();
    void TweenScale(engine::Vector3 to);

    engine::Ref<engine::Image> _image;
    engine::Color _normalColor = engine::Color::white();
    engine::Color _pressedColor = engine::Color::white();
    engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1};
    bool _isChangeColorOnPressed = false;
    bool _isScaleOnPressed = true;
    bool _invokeClickWhenLongPressing = false;
    float _longPressTime = 0.5f;
    float _longPressingInterval = 0.1f;

    engine::Vector3 _baseScale{1, 1, 1};
    bool _isEnabled = true;
    bool _skipClick = false;
    bool _isInitialized = false;
    bool _isHeld = false;

    engine::Subject<engine::Unit> _onClick;
    engine::Subject<engine::Unit> _onPointerDown;
    engine::Subject<engine::Unit> _onPointerUp;
    engine::Subject<engine::Unit> _onLongPress;
    engine::Subject<engine::Unit> _onLongPressing;

    engine::ScheduledWork _longPressTimer;
    engine::ScheduledWork _longPressingTimer;
    engine::ScheduledWork _clearSkip;
    engine::TweenHandle _scaleTween;
};

} // namespace Korvane::Scripts::UI
