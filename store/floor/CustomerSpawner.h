#pragma once

#include "data/master/CustomerData.h"
#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/floor/BonusCustomer.h"
#include "store/floor/Customer.h"
#include "store/floor/CustomerRouteFinder.h"

namespace Korvane::Scripts::Scenes::Store {

// Brings the store's visitors in: buyers, passers-by and now and then the bonus customer, on a
// normal and a fever timer. Visitors are its children and their visits run on its lifetime.
class CustomerSpawner : public CustomMonoBehaviour {
public:
    CustomerSpawner() = default;
    CustomerSpawner(const CustomerSpawner& other)
        : CustomMonoBehaviour(other), _routeFinder(other._routeFinder), _customerPrefab(other._customerPrefab),
          _bonusCustomerPrefab(other._bonusCustomerPrefab) {}

    // Scene data. The templates outlive the spawner (the run's template registry holds them).
    void SetParts(CustomerRouteFinder* routeFinder, const Customer* customerPrefab,
                  const BonusCustomer* bonusCustomerPrefab);

    void UpdateSpawnTimer();
    void Prewarm(int customerCount);
    void Spawn(float warmRate, engine::CancellationToken cancellation);
    engine::Task<> SpawnNormalCustomer(float warmRate, engine::CancellationToken cancellation);
    engine::Task<> SpawnBonusCustomer(float warmRate, engine::CancellationToken cancellation);
    // 0 for a passer-by.
    static int SelectTable();
    // Null when the customer table lacks a fitting row (reported once).
    static const MasterData::CustomerData* SelectCustomer(int tableId);

    bool IsPaused() const { return _isPaused; }
    bool IsBonusChanceWindowShowing() const { return _isBonusChanceWindowShowing; }
    bool IsBonusCustomerVisitting() const { return _isBonusCustomerVisitting; }

protected:
    void Awake() override;

private:
    void Subscribe();

    engine::Ref<CustomerRouteFinder> _routeFinder;
    const Customer* _customerPrefab = nullptr;
    const BonusCustomer* _bonusCustomerPrefab = nullptr;
    bool _isPaused = false;
    bool _isBonusChanceWindowShowing = false;
    bool _isBonusCustomerVisitting = false;
    engine::CompositeDisposable _timerDisposables;
};

} // namespace Korvane::Scripts::Scenes::Store
