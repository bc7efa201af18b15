/*
 * Gathers the facts of a battle and turns them into a set of conditions. Initialize resets the
 * counters and subscribes to the guard and item messages; CalculateSoldierConditions then tests
 * the totals once the battle's figures are in. The two soldier id lists must be filled between
 * these calls, since the first empties them and the second reads them.
 */
#include "collecting/battle/SoldierMessageConditions.h"

#include <algorithm>

#include "collecting/messages/GuardPressMessage.h"
#include "collecting/messages/GuardedMessage.h"
#include "collecting/messages/ItemCollectMessage.h"
#include "collecting/messages/ItemDisappearMessage.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;
namespace Msg = Collecting::Messages;

void SoldierMessageConditions::Initialize() {
    _conditions.clear();
    _firstSoldierIds.clear();
    _finishSoldierIds.clear();
    _guardButtonCount = _guardCount = _itemGetCount = 0;
    _allItemsCollected = true;
    // Inserted after the clear, so this condition holds from the start.
    _conditions.insert(Condition::Always);
    // Drops the subscriptions of an earlier Initialize; otherwise one guard press would be counted
    // twice.
    _disposables.Clear();
    MessageSystem::Receive<Msg::GuardPressMessage>().Subscribe([this](const auto&) { OnGuardButtonPress(); }).AddTo(_disposables);
    MessageSystem::Receive<Msg::GuardedMessage>().Subscribe([this](const auto&) { OnGuard(); }).AddTo(_disposables);
    MessageSystem::Receive<Msg::ItemCollectMessage>().Subscribe([this](const auto&) { OnItemGet(); }).AddTo(_disposables);
    MessageSystem::Receive<Msg::ItemDisappearMessage>().Subscribe([this](const auto&) { OnItemDisappear(); }).AddTo(_disposables);
}

void SoldierMessageConditions::CalculateSoldierConditions() {
    const size_t first = _firstSoldierIds.size();
    const size_t finish = _finishSoldierIds.size();
    // The empty check comes first because all_of is true for an empty list.
    const bool allSame = !_firstSoldierIds.empty() &&
                         std::all_of(_firstSoldierIds.begin(), _firstSoldierIds.end(),
                                     [this](int id) { return id == _firstSoldierIds.front(); });
    // The tests are independent and several can hold: five equal soldiers who all finish meet both
    // this one and Over2SoldiersAndAliveAll.
    if (first >= 5 && allSame) Add(Condition::AllSameSoldiersOver5);
    if (finish == 0) Add(Condition::AllSoldiersDead);
    if (first >= 5 && finish == 1) Add(Condition::Over5SoldiersAndAlive1);
    // Only the counts are compared, not the ids.
    if (first >= 2 && finish == first) Add(Condition::Over2SoldiersAndAliveAll);
    if (first == 1) Add(Condition::OneSoldier);
    if (_guardButtonCount >= 30) Add(Condition::GuardButton30);
    if (_guardButtonCount == 0) Add(Condition::GuardButton0);
    if (_guardCount >= 10) Add(Condition::GuardOver10);
    // The flag starts out true, so a battle without item drops qualifies as well.
    if (_allItemsCollected) Add(Condition::ItemCollectAll);
    // Five is the upper limit here: 0 to 5 items qualify and 6 do not.
    if (_itemGetCount <= 5) Add(Condition::ItemCollect5);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
