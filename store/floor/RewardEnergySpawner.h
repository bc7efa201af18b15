#pragma once

#include "data/rules/Energy.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayer.h"
#include "services/reward/RewardEnergyGetMessage.h"
#include "store/floor/PickupSpawner.h"
#include "store/floor/SalesEnergyController.h"

namespace Korvane::Scripts::Scenes::Store::Energys {

// The town's energy reward, flown to the energy display in pick-ups of up to 5 points and
// credited up to 9999.
class RewardEnergySpawner : public PickupSpawner<SalesEnergyController> {
public:
    static constexpr int PointsPerPickup = 5;

    using RewardEnergyGetMessage = Collecting::Messages::RewardEnergyGetMessage;

    void OnRewardEnergyGet(const RewardEnergyGetMessage& message);
    void Spawn(Common::Energy energy, engine::Vector3 from, engine::SortingLayer sortingLayer);
    void Consume(Common::Energy energy);

protected:
    void Awake() override;
};

} // namespace Korvane::Scripts::Scenes::Store::Energys
