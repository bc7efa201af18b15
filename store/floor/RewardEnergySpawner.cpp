/*
 * Splits an energy reward into pick-ups that fly to the gauge, each returned to the pool after its
 * flight. Messages without positive energy are filtered out before they reach the handler.
 */
#include "store/floor/RewardEnergySpawner.h"

#include <algorithm>

#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store::Energys {

void RewardEnergySpawner::Awake() {
    Main::MessageSystem::Receive<RewardEnergyGetMessage>()
        .Where([](const RewardEnergyGetMessage& m) { return m.Energy.IntValue() > 0; })
        .Subscribe([this](const RewardEnergyGetMessage& m) { OnRewardEnergyGet(m); })
        .AddTo(this);
    MakePool();
}

void RewardEnergySpawner::OnRewardEnergyGet(const RewardEnergyGetMessage& message) {
    // The full reward is added before the split, because a share without a pick-up is consumed
    // inside the loop.
    SaveData::Save::SalesHolder().AddEnergy(message.Energy);
    int rest = message.Energy.IntValue();
    while (rest > 0) {
        // A reward of 12 gives shares of 5, 5 and 2.
        const int points = std::min(rest, PointsPerPickup);
        rest -= points;
        Spawn(Common::Energy(points), {0, 0, 0}, engine::SortingLayer::PopUp);
    }
}

void RewardEnergySpawner::Spawn(Common::Energy energy, engine::Vector3 from, engine::SortingLayer sortingLayer) {
    SalesEnergyController* pickup = Rent();
    // At the limit of pick-ups the share is collected at once, without a flight.
    if (!pickup) {
        Consume(energy);
        return;
    }
    pickup->Initialize(energy, shootPoint(), true);
    pickup->SetSortingLayer(sortingLayer);
    pickup->Pop(from, ReturnOf(pickup));
}

void RewardEnergySpawner::Consume(Common::Energy energy) { StoreSaveUtility::CollectEnergy(energy, true); }

} // namespace Korvane::Scripts::Scenes::Store::Energys
