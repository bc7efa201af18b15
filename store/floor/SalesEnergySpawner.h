#pragma once

#include "data/rules/Energy.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SortingLayer.h"
#include "store/ItemTableManager.h"
#include "store/SalesMessage.h"
#include "store/floor/PickupSpawner.h"
#include "store/floor/SalesEnergyController.h"

namespace Korvane::Scripts::Scenes::Store::Energys {

// One pick-up per energy point of each sale, flying from its table to the energy display. Leaving
// the scene credits what is still pending.
class SalesEnergySpawner : public PickupSpawner<SalesEnergyController> {
public:
    SalesEnergySpawner() = default;
    SalesEnergySpawner(const SalesEnergySpawner& other) : PickupSpawner(other), _tableManager(other._tableManager) {}

    void SetTableManager(ItemTableManager* tableManager) { _tableManager = tableManager; }

    void OnSalesEvent(const SalesMessage& message);
    void Spawn(Common::Energy energy, engine::Vector3 from, engine::SortingLayer sortingLayer);
    void Consume(Common::Energy energy);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ItemTableManager> _tableManager;
};

} // namespace Korvane::Scripts::Scenes::Store::Energys
