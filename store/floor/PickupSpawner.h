#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "engine/render/SortingLayer.h"
#include "store/ItemTableManager.h"
#include "store/SalesMessage.h"
#include "store/floor/CopyPool.h"

namespace Korvane::Scripts::Scenes::Store {

// What the popularity and energy spawners share: a pool of pick-ups under the spawner, filled one
// per frame, and the count of those out, at most 50.
template <class TController>
class PickupSpawner : public CustomMonoBehaviour {
public:
    static constexpr int SpawnCountMax = 50;

    PickupSpawner() = default;
    PickupSpawner(const PickupSpawner& other)
        : CustomMonoBehaviour(other), _original(other._original), _shootPoint(other._shootPoint) {}

    // Scene data: the pick-up template (it outlives the spawner) and the gauge they fly to.
    void SetPickup(const TController* original, engine::Transform* shootPoint) {
        _original = original;
        _shootPoint = shootPoint;
    }

    int SpawnCount() const { return _spawnCount; }
    int PooledCount() const { return _pool ? static_cast<int>(_pool->Count()) : 0; }
    int FreeCount() const { return _pool && _original ? SpawnCountMax - _spawnCount : 0; }

protected:
    void MakePool() {
        _pool = std::make_unique<CopyPool<TController>>(_original, transform());
        _pool->PreloadAsync(SpawnCountMax, 1).AddTo(this);
        _spawnCount = 0;
    }

    // A pick-up counted as out, or null at the limit (or without a template).
    TController* Rent() {
        if (FreeCount() <= 0) return nullptr;
        TController* pickup = _pool->Rent();
        _spawnCount += 1;
        return pickup;
    }

    // Returns the pick-up to the pool and counts it back in.
    std::function<void()> ReturnOf(TController* pickup) {
        engine::Ref<PickupSpawner> self = this;
        engine::Ref<TController> rented = pickup;
        return [self, rented] {
            if (!self) return;
            if (rented) self->_pool->Return(rented.get());
            self->_spawnCount -= 1;
        };
    }

    engine::Transform* shootPoint() const { return _shootPoint.get(); }

    // A sale's pick-ups spring from its table and fly over the windows when the sale came from one.
    static engine::Vector3 OriginOf(const ItemTableManager* tableManager, const SalesMessage& message) {
        return tableManager ? tableManager->GetTablePoint(message.TableId) : engine::Vector3{};
    }
    static engine::SortingLayer LayerOf(const SalesMessage& message) {
        return message.Situation == SalesMessage::SituationKind::AtWindow ? engine::SortingLayer::PopUp
                                                                          : engine::SortingLayer::UI;
    }

private:
    const TController* _original = nullptr;
    engine::Ref<engine::Transform> _shootPoint;
    std::unique_ptr<CopyPool<TController>> _pool;
    int _spawnCount = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
