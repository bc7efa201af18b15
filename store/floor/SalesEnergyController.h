#pragma once

#include "data/rules/Energy.h"
#include "engine/core/Math.h"
#include "store/floor/FlyingPickup.h"

namespace Korvane::Scripts::Scenes::Store::Energys {

// Energy flying to the energy display; credited up to the energy maximum, or up to 9999 when it
// comes from the energy reward.
class SalesEnergyController : public FlyingPickup {
public:
    void Initialize(Common::Energy energy, engine::Transform* shootPoint, bool overLimit);
    void Pop(engine::Vector3 from, std::function<void()> onCollected);
    void SaveToStore();
    Common::Energy Value() const { return _salesEnergy; }
    bool OverLimit() const { return _overLimit; }

private:
    Common::Energy _salesEnergy;
    bool _overLimit = false;
};

} // namespace Korvane::Scripts::Scenes::Store::Energys

#include "store/floor/CopyPool.h"

namespace Korvane::Scripts::Scenes::Store::Energys {
using SalesEnergyPool = CopyPool<SalesEnergyController>;
} // namespace Korvane::Scripts::Scenes::Store::Energys
