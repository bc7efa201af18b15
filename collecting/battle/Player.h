#pragma once

#include "collecting/battle/DungeonItemBasket.h"
#include "collecting/battle/ItemCollector.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The player character on the battle field: carries the basket the collector fills and walks on
// with the party.
class Player : public CustomMonoBehaviour {
public:
    Player() = default;
    Player(const Player& other)
        : CustomMonoBehaviour(other), _itemCollector(other._itemCollector), _basket(other._basket) {}

    void SetParts(ItemCollector* itemCollector, DungeonItemBasket* basket);
    engine::Subject<engine::Unit> OnAppear, OnMoveToNext;

    // Starts the entrance; items collected from its end on go into the basket.
    void Initialize(bool isFirstBattle);
    engine::Task<> Appear(bool isFirstBattle, engine::CancellationToken token);
    engine::Task<> MoveToNext(engine::CancellationToken token);
    std::vector<int> GetCollectedItemIds() { return _basket ? _basket->GetCollectedItemIds() : std::vector<int>{}; }
    DungeonItemBasket* GetBasket() const { return _basket.get(); }

private:
    engine::Ref<ItemCollector> _itemCollector;
    engine::Ref<DungeonItemBasket> _basket;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
