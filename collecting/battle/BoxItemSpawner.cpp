/*
 * Chooses the items of a treasure box and throws them out at a steady pace. InitializeSelector
 * must run for the dungeon before SpawnItems, since it fills the weighted selector and renews the
 * count of guaranteed rare items. The pool the items are rented from arrives separately, by a
 * message that Awake subscribes to.
 */
#include "collecting/battle/BoxItemSpawner.h"

#include "collecting/battle/BattleFeedback.h"
#include "collecting/battle/MonsterItemSpawner.h"
#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;
using MasterData::MD;

void BoxItemSpawner::Awake() {
    MessageSystem::Receive<DropItemPoolAssignMessage>()
        .Subscribe([this](const DropItemPoolAssignMessage& m) { _itemPool = m.Pool(); })
        .AddTo(this);
}

void BoxItemSpawner::InitializeSelector(int dungeonId) {
    // Starts from an empty selector so that the previous dungeon's items cannot be drawn.
    _itemSelector = {};
    const bool rareDrop = SaveData::Save::RewardBonuses().IsEnabled(MasterData::Types::RewardBonusCategory::RareDrop);
    const int r = rareDrop ? 5 : 1;
    const MasterData::MonsterData* last = nullptr;
    for (const auto* spawn : MD::SpawnTable().GetDataByDungeonId(dungeonId)) {
        const auto& monster = MD::Monster().GetData(spawn->MonsterId());
        _itemSelector.Add(monster.NormalDropWeight(), monster.NormalDropItemId());
        if (monster.RareDropItemId() != 0) {
            // Truncation comes after both factors: a rare weight of 2 becomes 6, or 30 with the
            // RareDrop bonus enabled.
            _itemSelector.Add(engine::CsMath::TruncateToInt32(static_cast<double>(r) * (monster.RareDropWeight() * 3.0)),
                              monster.RareDropItemId());
        }
        last = &monster;
    }
    _rareItemId = last ? last->RareDropItemId() : 0;
    _rareItemSpawnCount = 2;
}

engine::Task<> BoxItemSpawner::SpawnItems(int number, engine::CancellationToken token) {
    if (number <= 0) co_return;
    // The first item comes at once, so three items appear after 0, 1 and 2 intervals, while the
    // wait below ends after 3.
    engine::Timer(0, MonsterItemSpawner::SpawnInterval).Take(number).Subscribe([this](int64_t) { SpawnItem(); }).AddTo(this);
    co_await engine::Delay(number * static_cast<double>(MonsterItemSpawner::SpawnInterval), token);
}

void BoxItemSpawner::SpawnItem() {
    // Returns before the countdown, so a missing pool does not use up a guaranteed rare item.
    if (!_itemPool) return;
    DropItem* item = _itemPool->Rent();
    int itemId = 0;
    if (_rareItemSpawnCount > 0 && _rareItemId != 0) itemId = _rareItemId;
    else itemId = GetRandomItemId();  // a dungeon whose last monster has no rare item gives draws
    --_rareItemSpawnCount;
    item->Setup(itemId, _itemPool);
    item->gameObject()->SetParent(_itemDropRect ? _itemDropRect->gameObject() : nullptr, true);
    item->transform()->SetPosition(transform()->position());
    MonsterItemSpawner::JumpRandom(item, _itemDropRect.get());
    BattleFeedback::PlaySe(Common::Audio::Se::DropItemBox, 0.6f);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
