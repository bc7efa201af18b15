/*
 * Turns the event system's pointer-down callback into a stream that other components, such as
 * WindowController for its dim, subscribe to.
 */
#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/EventInterfaces.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::UI {

// The pointer-downs on its object's graphic as a stream.
class PointerDownTrigger : public CustomMonoBehaviour, public engine::IPointerDownHandler {
public:
    PointerDownTrigger() = default;
    // The subject is not listed, so a copy starts without the original's subscribers. The virtual
    // base has to be initialised here, by the most derived class.
    PointerDownTrigger(const PointerDownTrigger& other)
        : engine::IEventSystemHandler(other), CustomMonoBehaviour(other), engine::IPointerDownHandler(other) {}

    engine::Observable<engine::Unit> OnPointerDownAsObservable() const { return _onPointerDown.AsObservable(); }
    void OnPointerDown(engine::PointerEventData&) override { _onPointerDown.OnNext(); }

private:
    engine::Subject<engine::Unit> _onPointerDown;
};

} // namespace Korvane::Scripts::UI
