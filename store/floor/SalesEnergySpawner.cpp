/*
 * Turns the energy of each sale into single-point pick-ups and credits whatever cannot be shown.
 * Sales arrive through the subscription made in Awake, and Rent supplies a pick-up for each point.
 * Every path here passes false for the limit flag, so the ordinary energy maximum applies.
 */
#include "store/floor/SalesEnergySpawner.h"

#include <algorithm>

#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store::Energys {

void SalesEnergySpawner::Awake() {
    MakePool();
    Main::MessageSystem::Receive<SalesMessage>()
        .Where([](const SalesMessage& m) { return m.Sales.Energy.IntValue() > 0; })
        .Subscribe([this](const SalesMessage& m) { OnSalesEvent(m); })
        .AddTo(this);
}

void SalesEnergySpawner::OnDestroy() {
    // Credits the amount the sales holder still reports as collectable, so energy in flight is not
    // lost with the scene.
    StoreSaveUtility::CollectEnergy(SaveData::Save::SalesHolder().GetCollectableEnergyAmount(), false);
}

void SalesEnergySpawner::OnSalesEvent(const SalesMessage& message) {
    const engine::Vector3 from = OriginOf(_tableManager.get(), message);
    const engine::SortingLayer layer = LayerOf(message);
    const int points = message.Sales.Energy.IntValue();
    // A negative free count is treated as zero. With 7 points and 4 free, 4 fly and 3 are credited
    // at once.
    const int shown = std::min(points, std::max(FreeCount(), 0));
    for (int i = 0; i < shown; ++i) Spawn(Common::Energy(1), from, layer);
    // The points beyond the free pick-ups are credited together.
    if (points > shown) Consume(Common::Energy(points - shown));
}

void SalesEnergySpawner::Spawn(Common::Energy energy, engine::Vector3 from, engine::SortingLayer sortingLayer) {
    SalesEnergyController* pickup = Rent();
    if (!pickup) {
        Consume(energy);
        return;
    }
    pickup->Initialize(energy, shootPoint(), false);
    pickup->SetSortingLayer(sortingLayer);
    pickup->Pop(from, ReturnOf(pickup));
}

void SalesEnergySpawner::Consume(Common::Energy energy) { StoreSaveUtility::CollectEnergy(energy, false); }

} // namespace Korvane::Scripts::Scenes::Store::Energys
