/*
 * Declares the spawner that shows popularity from sales as pick-ups, building on the pool and
 * flight helpers of PickupSpawner. Spawn and Consume are the two ways points are credited: after a
 * flight, or immediately.
 */
#pragma once

#include "data/rules/Popularity.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SortingLayer.h"
#include "store/ItemTableManager.h"
#include "store/SalesMessage.h"
#include "store/floor/PickupSpawner.h"
#include "store/floor/SalesPopularityController.h"

namespace Korvane::Scripts::Scenes::Store::Popularitys {

// One pick-up per popularity point of each sale, flying from its table to the popularity display.
class SalesPopularitySpawner : public PickupSpawner<SalesPopularityController> {
public:
    SalesPopularitySpawner() = default;
    // Copies only the table reference beside the base part; the subscription is made by each
    // instance in its own Awake.
    SalesPopularitySpawner(const SalesPopularitySpawner& other)
        : PickupSpawner(other), _tableManager(other._tableManager) {}

    void SetTableManager(ItemTableManager* tableManager) { _tableManager = tableManager; }

    void OnSalesEvent(const SalesMessage& message);
    void Spawn(Common::Popularity popularity, engine::Vector3 from, engine::SortingLayer sortingLayer);
    void Consume(Common::Popularity popularity);

protected:
    void Awake() override;

private:
    engine::Ref<ItemTableManager> _tableManager;
};

} // namespace Korvane::Scripts::Scenes::Store::Popularitys
