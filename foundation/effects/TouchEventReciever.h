#pragma once

#include "engine/ui/EventInterfaces.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Vellicor {

// Catches presses on its object's graphic so they do not reach what lies behind it.
class TouchEventReciever : public CustomMonoBehaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override {}
};

} // namespace Korvane::Vellicor
