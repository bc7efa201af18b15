/*
 * Holds an energy amount during a flight and credits it through the callback given to Fly.
 * Initialize must precede Pop, because the amount and limit flag are read only when that callback
 * runs.
 */
#include "store/floor/SalesEnergyController.h"

#include <utility>

#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store::Energys {

void SalesEnergyController::Initialize(Common::Energy energy, engine::Transform* shootPoint, bool overLimit) {
    _salesEnergy = energy;
    _overLimit = overLimit;
    Reset(shootPoint);
}

void SalesEnergyController::Pop(engine::Vector3 from, std::function<void()> onCollected) {
    // Guards against the pick-up being destroyed before the callback.
    engine::Ref<SalesEnergyController> self = this;
    Fly(from, std::move(onCollected), [self] {
        if (self) self->SaveToStore();
    });
}

void SalesEnergyController::SaveToStore() { StoreSaveUtility::CollectEnergy(_salesEnergy, _overLimit); }

} // namespace Korvane::Scripts::Scenes::Store::Energys
