#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/EventInterfaces.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// Turns the pointer events of its area into streams, letting them through only while a finger is
// down (or the primary mouse button held): a finger sliding onto or along the area counts, a
// hovering mouse does not. The area needs a graphic that takes rays.
class TouchCollision : public CustomMonoBehaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerClickHandler,
                       public engine::IPointerMoveHandler {
public:
    engine::Observable<engine::Unit> OnPointerEnterAsObservable() const { return _onPointerEnter.AsObservable(); }
    engine::Observable<engine::Unit> OnPointerExitAsObservable() const { return _onPointerExit.AsObservable(); }
    engine::Observable<engine::Unit> OnPointerDownAsObservable() const { return _onPointerDown.AsObservable(); }
    engine::Observable<engine::Unit> OnPointerClickAsObservable() const { return _onPointerClick.AsObservable(); }
    engine::Observable<engine::Unit> OnPointerMoveAsObservable() const { return _onPointerMove.AsObservable(); }

    static bool CheckTouchingOrClicking();

    void OnPointerEnter(engine::PointerEventData&) override { Raise(_onPointerEnter); }
    void OnPointerExit(engine::PointerEventData&) override { Raise(_onPointerExit); }
    void OnPointerDown(engine::PointerEventData&) override { Raise(_onPointerDown); }
    void OnPointerClick(engine::PointerEventData&) override { Raise(_onPointerClick); }
    void OnPointerMove(engine::PointerEventData&) override { Raise(_onPointerMove); }

private:
    void Raise(engine::Subject<engine::Unit>& stream);

    engine::Subject<engine::Unit> _onPointerEnter;
    engine::Subject<engine::Unit> _onPointerExit;
    engine::Subject<engine::Unit> _onPointerDown;
    engine::Subject<engine::Unit> _onPointerClick;
    engine::Subject<engine::Unit> _onPointerMove;
};

} // namespace Korvane::Scripts::Scenes::Store
