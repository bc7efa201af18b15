/*
 * Holds what is known about one quest as a set of conditions, which callers add to and query.
 * Beside the set it keeps the ids of two groups of soldiers and a few running facts about guarding
 * and items, which the small handlers update. Those facts live apart from the set, so a handler
 * call by itself does not change what IsMatch answers.
 */
#pragma once

#include <set>
#include <vector>

#include "data/master/types/SoldierMessageCondition.h"
#include "engine/rx/CompositeDisposable.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The facts of one quest that pick the soldiers' closing lines.
class SoldierMessageConditions {
public:
    using Condition = MasterData::Types::SoldierMessageCondition;

    SoldierMessageConditions() = default;
    // Not copyable, because the object owns subscriptions that its destructor ends.
    SoldierMessageConditions(const SoldierMessageConditions&) = delete;
    SoldierMessageConditions& operator=(const SoldierMessageConditions&) = delete;
    ~SoldierMessageConditions() { _disposables.Dispose(); }

    // Starts a quest's count: only Always holds, and the guard and item messages are followed.
    void Initialize();
    // Adding a condition twice changes nothing, since the set keeps one of each.
    void Add(Condition condition) { _conditions.insert(condition); }
    void SetFirstSoldierIds(const std::vector<int>& ids) { _firstSoldierIds = ids; }
    void SetFinishSoldierIds(const std::vector<int>& ids) { _finishSoldierIds = ids; }
    void CalculateSoldierConditions();
    bool IsMatch(Condition condition) const { return _conditions.count(condition) > 0; }
    // The copy comes out in the set's sorted order, not in the order of adding.
    std::vector<Condition> GetConditions() const { return {_conditions.begin(), _conditions.end()}; }

    void OnGuardButtonPress() { ++_guardButtonCount; }
    void OnGuard() { ++_guardCount; }
    void OnItemGet() { ++_itemGetCount; }
    // One lost item is enough to clear the flag, and a later pickup does not raise it again.
    void OnItemDisappear() { _allItemsCollected = false; }

private:
    std::set<Condition> _conditions;
    std::vector<int> _firstSoldierIds;
    std::vector<int> _finishSoldierIds;
    int _guardButtonCount = 0;
    int _guardCount = 0;
    int _itemGetCount = 0;
    bool _allItemsCollected = true;
    engine::CompositeDisposable _disposables;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
