/*
 * Produces store sales on a timer or on request. Awake starts two timers that run side by side,
 * and the fever state at each tick decides which of them may call Spawn. Spawn draws a selling
 * table, attempts the sale and publishes the result for listeners such as SalesCollector. The
 * pause flag holds back the timers alone; a spawn request goes straight to Spawn.
 */
#include "store/standin/CustomerSpawner.h"

#include "data/master/MD.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "engine/rx/Timers.h"
#include "foundation/MessageSystem.h"
#include "store/CustomerSpawnRequestMessage.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

namespace {

using Main::MessageSystem;

constexpr int VisitorCustomerId = 1;

} // namespace

void CustomerSpawner::Awake() {
    UpdateSpawnTimer();
    MessageSystem::Receive<OnPauseMessage>().Subscribe([this](const OnPauseMessage&) { _isPaused = true; }).AddTo(this);
    MessageSystem::Receive<OnResumeMessage>().Subscribe([this](const OnResumeMessage&) { _isPaused = false; }).AddTo(this);
    MessageSystem::Receive<CustomerSpawnRequestMessage>()
        .Subscribe([this](const CustomerSpawnRequestMessage&) { Spawn(); })
        .AddTo(this);
}

// Clear drops the running timers but leaves the container usable, so a repeated call would replace
// the pair and not add to it. Each interval is read once, when its timer is made.
void CustomerSpawner::UpdateSpawnTimer() {
    _timerDisposables.Clear();
    // A tick that finds the store paused, or in the other mode, is dropped.
    _timerDisposables.Add(engine::Timer(0, StoreSaveUtility::GetCustomerSpawnInterval()).Subscribe([this](int64_t) {
        if (!_isPaused && !StoreSaveUtility::IsFever()) Spawn();
    }));
    _timerDisposables.Add(engine::Timer(0, StoreSaveUtility::GetFeverCustomerSpawnInterval()).Subscribe([this](int64_t) {
        if (!_isPaused && StoreSaveUtility::IsFever()) Spawn();
    }));
}

// Ends the timers, whose lambdas hold a bare this.
void CustomerSpawner::OnDestroy() { _timerDisposables.Dispose(); }

void CustomerSpawner::Spawn() {
    const auto ids = SaveData::Save::StoreTables().GetSellingTableIds();
    // With no table selling there is nothing to draw from, and the range below would end at -1.
    if (ids.empty()) return;
    // The upper bound is inclusive: three tables give an index from 0 to 2, which is then turned
    // into a table id.
    const int tableId =
        ids[Common::Random::MakeValueRange(0, static_cast<int>(ids.size()) - 1, Common::Random::Category::Common)];
    const Sales sales = StoreSaveUtility::AttemptToSellFromTable(MasterData::MD::Customer().GetData(VisitorCustomerId),
                                                                 tableId, 1, StoreSaveUtility::IsFever(), false);
    // A visit that earned nothing publishes no message.
    if (sales.Money.IntValue() > 0)
        MessageSystem::Publish(SalesMessage::Create(sales, tableId, SalesMessage::SituationKind::AtStore));
}

} // namespace Korvane::Scripts::Scenes::Store::StandIn
