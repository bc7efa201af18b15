/*
 * Turns pointer-down events on a screen area into a stream of positions, so that listeners
 * subscribe and need not handle input events themselves.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventInterfaces.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The making window's touch area: each pointer-down with its screen point.
class MakingTapScreen : public CustomMonoBehaviour, public engine::IPointerDownHandler {
public:
    MakingTapScreen() = default;
    // Leaves out _onPointerDown, so a clone starts with a fresh subject and none of the source's
    // subscribers. The virtual base IEventSystemHandler has to be initialised here by the most
    // derived class.
    MakingTapScreen(const MakingTapScreen& other)
        : engine::IEventSystemHandler(other), CustomMonoBehaviour(other), engine::IPointerDownHandler(other) {}

    engine::Observable<engine::Vector2> OnPointerDownAsObservable() const { return _onPointerDown.AsObservable(); }
    void OnPointerDown(engine::PointerEventData& data) override { _onPointerDown.OnNext(data.position); }

private:
    engine::Subject<engine::Vector2> _onPointerDown;
};

} // namespace Korvane::Scripts::Scenes::Store
