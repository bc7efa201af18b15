#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

// Stand-in until the store's walking customers arrive. The store scene creates one under its
// root; nothing else refers to it. It keeps the real spawner's two timers (normal and fever, each
// firing at once and then every period) and pause rules, and answers every
// CustomerSpawnRequestMessage with one visit, paused or not. A visit has no figure: it is one
// purchase at a selling table drawn uniformly (customer row 1, amount 1, the fever state, never the
// bonus customer), and a sale that earned money is published as a SalesMessage from that table.
class CustomerSpawner : public CustomMonoBehaviour {
public:
    CustomerSpawner() = default;
    CustomerSpawner(const CustomerSpawner&) : CustomMonoBehaviour() {}

    bool IsPaused() const { return _isPaused; }
    // One visit, now.
    void Spawn();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateSpawnTimer();

    bool _isPaused = false;
    engine::CompositeDisposable _timerDisposables;
};

} // namespace Korvane::Scripts::Scenes::Store::StandIn
