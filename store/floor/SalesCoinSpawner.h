#pragma once

#include <memory>

#include "data/rules/Money.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/ItemTableManager.h"
#include "store/SalesMessage.h"
#include "store/floor/SalesCoinCollector.h"
#include "store/floor/SalesCoinPool.h"
#include "store/floor/SalesCoinType.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

// Turns each sale's money into coins thrown from its table onto the drop area. At most 50 are out
// at once; the rest is credited straight away.
class SalesCoinSpawner : public CustomMonoBehaviour {
public:
    static constexpr int SpawnCountMax = 50;

    SalesCoinSpawner() = default;
    SalesCoinSpawner(const SalesCoinSpawner& other)
        : CustomMonoBehaviour(other), _coinOriginal(other._coinOriginal), _tableManager(other._tableManager),
          _coinDropRect(other._coinDropRect), _coinCollector(other._coinCollector) {}

    // Scene data; the coin template outlives the spawner.
    void SetParts(const SalesCoinController* coinOriginal, ItemTableManager* tableManager,
                  engine::RectTransform* coinDropRect, SalesCoinCollector* coinCollector);

    void OnSalesEvent(const SalesMessage& message);
    void Spawn(SalesCoinType type, engine::Vector3 from, int index);
    void Consume(SalesCoinType type);

    int SpawnCount() const { return _spawnCount; }
    engine::RectTransform* coinDropRect() const { return _coinDropRect.get(); }
    // Idle coins in the pool.
    int PooledCount() const;

protected:
    void Awake() override;

private:
    void Initialize();
    engine::Vector3 DrawTarget() const;

    const SalesCoinController* _coinOriginal = nullptr;
    engine::Ref<ItemTableManager> _tableManager;
    engine::Ref<engine::RectTransform> _coinDropRect;
    engine::Ref<SalesCoinCollector> _coinCollector;
    std::unique_ptr<SalesCoinPool> _coinPool;
    int _spawnCount = 0;
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
