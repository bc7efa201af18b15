#pragma once

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/EventInterfaces.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Vellicor {

// A long press with repeats for a plain control: it reads the pointer on its own object and
// reacts only while that object's Selectable is interactable. A hold raises OnLongPress after
// LongPressTime, then every InvokeInterval (once, when that is 0 or less); a release that ends a
// long press raises no OnClick. OnClickOrLongPress carries both.
class ButtonLongPressDetector : public CustomMonoBehaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerClickHandler {
public:
    using Stream = std::shared_ptr<engine::Subject<engine::Unit>>;

    ButtonLongPressDetector() = default;
    // A copy takes the timings and gets streams of its own.
    ButtonLongPressDetector(const ButtonLongPressDetector& other);

    const Stream& OnClick() const { return _onClick; }
    void SetOnClick(Stream s) { _onClick = std::move(s); }
    const Stream& OnLongPress() const { return _onLongPress; }
    void SetOnLongPress(Stream s) { _onLongPress = std::move(s); }
    const Stream& OnClickOrLongPress() const { return _onClickOrLongPress; }
    void SetOnClickOrLongPress(Stream s) { _onClickOrLongPress = std::move(s); }

    float LongPressTime() const { return _longPressTime; }
    void SetLongPressTime(float seconds) { _longPressTime = seconds; }
    float InvokeInterval() const { return _invokeInterval; }
    void SetInvokeInterval(float seconds) { _invokeInterval = seconds; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsInteractable() const;
    bool Tick();

    float _longPressTime = 0.5f;
    float _invokeInterval = 0.1f;
    float _waitTime = 0;
    bool _isInvoked = false;

    Stream _onClick = std::make_shared<engine::Subject<engine::Unit>>();
    Stream _onLongPress = std::make_shared<engine::Subject<engine::Unit>>();
    Stream _onClickOrLongPress = std::make_shared<engine::Subject<engine::Unit>>();
    engine::ScheduledWork _frames;
};

} // namespace Korvane::Vellicor
