#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "store/ItemTableManager.h"
#include "store/floor/CustomerRouteFinder.h"
#include "store/floor/CustomerSpawner.h"
#include "store/floor/RewardEnergySpawner.h"
#include "store/floor/SalesCoinCollector.h"
#include "store/floor/SalesCoinPickEffectPlayer.h"
#include "store/floor/SalesCoinSpawner.h"
#include "store/floor/SalesEnergySpawner.h"
#include "store/floor/SalesPopularitySpawner.h"

namespace Korvane::Scripts::Scenes::Store {

// The store floor's templates (walkers, coins, pick-ups) and the actors a scene places from them.
class FloorTemplates {
public:
    static constexpr const char* CustomerPath = "Prefabs/Customer.prefab";
    static constexpr const char* BonusCustomerPath = "Prefabs/BonusCustomer.prefab";
    static constexpr const char* SalesCoinPath = "Prefabs/SalesCoin.prefab";
    static constexpr const char* SalesPopularityPath = "Prefabs/SalesPopularity.prefab";
    static constexpr const char* SalesEnergyPath = "Prefabs/SalesEnergy.prefab";

    static constexpr engine::Vector2 BodySize{90, 120};
    static constexpr float CoinRadius = 22.0f;
    static constexpr float CollectorRadius = 24.0f;
    static constexpr float BalloonHeight = 70.0f;
    static constexpr int WalkerOrder = 10;
    static constexpr int CoinOrder = 20;

    // Registers the templates for every run; registering again changes nothing.
    static void Register();

    // Where the floor's fixed points are in the world.
    struct Layout {
        engine::Vector3 rightExit, leftExit, shopEnter, shopExit, tableFront1, tableFront2;
        // The open floor the coins land on, in world units.
        engine::Rect dropArea;
    };
    struct Floor {
        CustomerRouteFinder* routeFinder = nullptr;
        CustomerSpawner* customerSpawner = nullptr;
        Coins::SalesCoinSpawner* coinSpawner = nullptr;
        Coins::SalesCoinCollector* coinCollector = nullptr;
        Coins::SalesCoinPickEffectPlayer* coinPickEffect = nullptr;
        Popularitys::SalesPopularitySpawner* popularitySpawner = nullptr;
        Energys::SalesEnergySpawner* energySpawner = nullptr;
    };
    // The store's visitors and pick-ups under `parent` of a live scene, started at once. The
    // pick-ups fly to the two gauges.
    static Floor BuildFloor(engine::Transform* parent, ItemTableManager* tableManager, const Layout& layout,
                            engine::Transform* popularityGauge, engine::Transform* energyGauge);
    static Energys::RewardEnergySpawner* BuildRewardEnergySpawner(engine::Transform* parent,
                                                                  engine::Transform* energyGauge);
};

} // namespace Korvane::Scripts::Scenes::Store
