#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

// Stand-in until the store's coin, popularity and energy pick-ups arrive. The store scene creates
// one under its root; nothing else refers to it. Every SalesMessage is paid in at once: its money,
// popularity and energy move from the pending holder into the store (energy up to the maximum).
class SalesCollector : public CustomMonoBehaviour {
public:
    SalesCollector() = default;
    SalesCollector(const SalesCollector&) : CustomMonoBehaviour() {}

protected:
    void Awake() override;
};

} // namespace Korvane::Scripts::Scenes::Store::StandIn
