/*
 * Decides when a visitor comes, who it is and how long its object lives. Timers, Prewarm and the
 * spawn request lead to Spawn, which picks between a normal and a bonus customer; the bonus
 * request goes straight to SpawnBonusCustomer. Either coroutine instantiates a template under this
 * transform, initializes it, awaits its Visit and then destroys it. The flags for pause, bonus
 * window and bonus visit are set by messages or by the running visit and steer the later spawns.
 */
#include "store/floor/CustomerSpawner.h"

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "foundation/ListExtensions.h"
#include "foundation/MessageSystem.h"
#include "menu/bonuschance/BonusChanceWindowCloseMessage.h"
#include "menu/bonuschance/BonusChanceWindowOpenMessage.h"
#include "store/CustomerSpawnRequestMessage.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/SellingTables.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/BonusCustomerSpawnRequestMessage.h"
#include "store/floor/CustomerSpawnerInitializedMessage.h"
#include "store/floor/FloorContentGaps.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Random;
using Main::MessageSystem;
using MasterData::MD;
using MasterData::Types::RewardBonusCategory;
using SaveData::Save;
namespace BonusChance = Menu::BonusChance;
constexpr auto Common_ = Random::Category::Common;

} // namespace

void CustomerSpawner::SetParts(CustomerRouteFinder* routeFinder, const Customer* customerPrefab,
                               const BonusCustomer* bonusCustomerPrefab) {
    _routeFinder = routeFinder;
    _customerPrefab = customerPrefab;
    _bonusCustomerPrefab = bonusCustomerPrefab;
}

// The parts must be set before this runs, because Prewarm spawns from the templates at once;
// without a customer template a normal spawn ends with nobody coming.
void CustomerSpawner::Awake() {
    UpdateSpawnTimer();
    Subscribe();
    // Waits for the first update and then publishes once, so receivers that subscribe between this
    // call and that update hear the message too.
    engine::EveryUpdate()
        .First()
        .Subscribe([](int64_t) { MessageSystem::Publish(CustomerSpawnerInitializedMessage{}); })
        .AddTo(this);
    Prewarm(1);
}

void CustomerSpawner::UpdateSpawnTimer() {
    // Without this, a second call would leave the old timers running beside the new ones. The
    // intervals are read only when the timers are made, so a changed interval takes effect through
    // another call.
    _timerDisposables.Clear();
    engine::Timer(0, StoreSaveUtility::GetCustomerSpawnInterval())
        .Subscribe([this](int64_t) {
            // Both timers tick all the time and each checks the fever state itself, so fever can
            // begin or end without the timers being rebuilt.
            if (!_isPaused && !StoreSaveUtility::IsFever()) Spawn(0, GetCancellationTokenOnDestroy());
        })
        .AddTo(this)
        .AddTo(_timerDisposables);
    engine::Timer(0, StoreSaveUtility::GetFeverCustomerSpawnInterval())
        .Subscribe([this](int64_t) {
            if (!_isPaused && StoreSaveUtility::IsFever()) Spawn(0, GetCancellationTokenOnDestroy());
        })
        .AddTo(this)
        .AddTo(_timerDisposables);
}

void CustomerSpawner::Subscribe() {
    // The pause flag holds back the timers only; a spawn asked for by message goes ahead during a
    // pause.
    MessageSystem::Receive<OnPauseMessage>().Subscribe([this](const OnPauseMessage&) { _isPaused = true; }).AddTo(this);
    MessageSystem::Receive<OnResumeMessage>().Subscribe([this](const OnResumeMessage&) { _isPaused = false; }).AddTo(this);
    MessageSystem::Receive<CustomerSpawnRequestMessage>()
        .Subscribe([this](const CustomerSpawnRequestMessage&) { Spawn(0, GetCancellationTokenOnDestroy()); })
        .AddTo(this);
    MessageSystem::Receive<BonusCustomerSpawnRequestMessage>()
        .Subscribe([this](const BonusCustomerSpawnRequestMessage&) {
            // At most one bonus customer in the store.
            if (_isBonusCustomerVisitting) return;
            SpawnBonusCustomer(0, GetCancellationTokenOnDestroy()).Forget();
        })
        .AddTo(this);
    MessageSystem::Receive<BonusChance::BonusChanceWindowOpenMessage>()
        .Subscribe([this](const BonusChance::BonusChanceWindowOpenMessage&) { _isBonusChanceWindowShowing = true; })
        .AddTo(this);
    MessageSystem::Receive<BonusChance::BonusChanceWindowCloseMessage>()
        .Subscribe([this](const BonusChance::BonusChanceWindowCloseMessage&) { _isBonusChanceWindowShowing = false; })
        .AddTo(this);
}

void CustomerSpawner::Prewarm(int customerCount) {
    // Handed to a CustomerMover, a rate of 1.5 skips the first segment and half of the second, and
    // 2.5 skips two and half of the third, so the visitor is already on its way.
    for (int i = 0; i < customerCount; ++i)
        Spawn(Random::MakeValueRange(1.5f, 2.5f, Common_), GetCancellationTokenOnDestroy());
}

void CustomerSpawner::Spawn(float warmRate, engine::CancellationToken cancellation) {
    // While the bonus customer is in the store, everyone else who comes is a normal one, and
    // neither the roll nor the reward is looked at.
    if (_isBonusCustomerVisitting) {
        SpawnNormalCustomer(warmRate, cancellation).Forget();
        return;
    }
    // An open bonus window switches off the one-in-ten roll but not the reward: with the window
    // open, an enabled reward still brings the bonus customer once CanSpawnBonusCustomer allows
    // it.
    const bool roll = _isBonusChanceWindowShowing ? false : Random::Judge(0.1f, Common_);
    const bool rewarded = Save::RewardBonuses().IsEnabled(RewardBonusCategory::BonusCustomer);
    if (StoreSaveUtility::CanSpawnBonusCustomer() && (rewarded || roll))
        SpawnBonusCustomer(warmRate, cancellation).Forget();
    else
        SpawnNormalCustomer(warmRate, cancellation).Forget();
}

engine::Task<> CustomerSpawner::SpawnNormalCustomer(float warmRate, engine::CancellationToken cancellation) {
    const int tableId = SelectTable();
    const MasterData::CustomerData* data = SelectCustomer(tableId);
    if (!data || !_customerPrefab) co_return;
    Customer* customer = engine::GameObject::Instantiate(*_customerPrefab, transform());
    customer->Initialize(*data, tableId, StoreSaveUtility::IsFever(), warmRate, _routeFinder.get());
    // The visitor may be destroyed during its visit, so the Ref is tested afterwards instead of
    // the raw pointer being used.
    engine::Ref<Customer> visitor = customer;
    co_await customer->Visit(cancellation);
    // The callers here pass the spawner's own destroy token. Once that is cancelled the visitors,
    // being its children, go with it and need no separate Destroy.
    if (cancellation.IsCancellationRequested()) co_return;
    if (visitor) engine::GameObject::Destroy(visitor->gameObject());
}

engine::Task<> CustomerSpawner::SpawnBonusCustomer(float warmRate, engine::CancellationToken cancellation) {
    // These checks come before the cool time and the reward are touched, so an attempt that cannot
    // succeed costs the player neither.
    if (SellingTables::Count() == 0) co_return;
    const MasterData::CustomerData* character = BonusCustomer::FindCharacter();
    if (!character || !_bonusCustomerPrefab) {
        FloorContentGaps::Report("bonus customer", "the customer table has no row of category 6; a normal customer "
                                                   "comes instead of the bonus customer");
        co_await SpawnNormalCustomer(warmRate, cancellation);
        co_return;
    }
    StoreSaveUtility::ResetBonusCustomerCoolTime();
    Save::RewardBonuses().SetEnabled(RewardBonusCategory::BonusCustomer, false);
    // Set before the visit is awaited, so a spawn that comes meanwhile already sees it.
    _isBonusCustomerVisitting = true;
    engine::Ref<CustomerSpawner> self = this;
    BonusCustomer* bonus = engine::GameObject::Instantiate(*_bonusCustomerPrefab, transform());
    bonus->Initialize(*character, Save::StoreTables().GetEnabledTableIds(), StoreSaveUtility::IsFever(), warmRate,
                      _routeFinder.get());
    engine::Ref<BonusCustomer> visitor = bonus;
    // The flag must fall however the visit ends, or no bonus customer could come again. The
    // spawner itself may be gone by then, hence the check of self.
    try {
        co_await bonus->Visit(cancellation);
    } catch (...) {
        if (self) self->_isBonusCustomerVisitting = false;
        throw;
    }
    if (self) self->_isBonusCustomerVisitting = false;
    if (cancellation.IsCancellationRequested()) co_return;
    if (visitor) engine::GameObject::Destroy(visitor->gameObject());
}

int CustomerSpawner::SelectTable() {
    // Outside fever and after the tutorial, half of the visitors are passers-by. In fever or
    // during the tutorial everyone gets a table as long as one is selling.
    if (!StoreSaveUtility::IsFever() && Random::Judge(0.5f, Common_) && Main::SaveUtility::TutorialFinished()) return 0;
    const int count = SellingTables::Count();
    // Also keeps the draw below from getting the bounds 0 and -1. With three tables the bounds are
    // 0 and 2, the first and last index.
    if (count == 0) return 0;
    return SellingTables::At(Random::MakeValueRange(0, count - 1, Common_));
}

const MasterData::CustomerData* CustomerSpawner::SelectCustomer(int tableId) {
    if (tableId == 0) {
        // A missing id is not drawn again: this spawn simply brings nobody.
        const int id = Random::MakeValueRange(1, 16, Common_);
        if (MD::Customer().ContainsData(id)) return &MD::Customer().GetData(id);
        FloorContentGaps::Report("passer-by " + std::to_string(id),
                                 "the customer table has no row " + std::to_string(id) + "; that passer-by stays away");
        return nullptr;
    }
    const MasterData::ItemData* item = SellingTables::ItemOf(tableId);
    // A table without an item gives no buyer, and this is not reported as a gap.
    if (!item) return nullptr;
    std::vector<const MasterData::CustomerData*> rows;
    // An item of customer category 3 draws only from the rows of category 3, each row once in the
    // list.
    for (const auto& row : MD::Customer().GetAllData())
        if (row.Category() == item->CustomerCategory()) rows.push_back(&row);
    if (rows.empty()) {
        FloorContentGaps::Report("customer category " + std::to_string(item->CustomerCategory()),
                                 "the customer table has no row of category " +
                                     std::to_string(item->CustomerCategory()) + "; its buyers stay away");
        return nullptr;
    }
    return ListExtensions::GetRandomly(rows);
}

} // namespace Korvane::Scripts::Scenes::Store
