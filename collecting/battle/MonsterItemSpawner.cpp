/*
 * Turns a monster's OnSpawnItem events into a timed burst of items. Awake takes the pool from a
 * message and subscribes to the monster; each timer tick then rents an item, places it at the
 * attack target, gives it an id drawn by weight and throws it into the drop area. The weights are
 * read from the monster's parameters at the first draw and kept in the selector from then on.
 */
#include "collecting/battle/MonsterItemSpawner.h"

#include "collecting/battle/BattleFeedback.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Common::Random;
using Main::MessageSystem;

void MonsterItemSpawner::SetParts(Monster* monster, AttackTarget* attackTarget) {
    _monster = monster;
    _monsterAttackTarget = attackTarget;
}

// SetParts has to come before Awake: the monster is tested once here, and without it no drop event
// is ever subscribed to.
void MonsterItemSpawner::Awake() {
    MessageSystem::Receive<DropItemPoolAssignMessage>()
        .Subscribe([this](const DropItemPoolAssignMessage& m) { _itemPool = m.Pool(); })
        .AddTo(this);
    if (_monster) _monster->OnSpawnItem.Subscribe([this](int number) { SpawnItems(number); }).AddTo(this);
}

// The first item comes at once and the others follow at the interval, so a number of 3 drops at 0,
// 0.05 and 0.10 s.
void MonsterItemSpawner::SpawnItems(int number) {
    if (number <= 0) return;
    // The burst goes on after the monster's death; only its destruction ends it.
    engine::Timer(0, SpawnInterval).Take(number).Subscribe([this](int64_t) { SpawnItem(); }).AddTo(this);
}

void MonsterItemSpawner::SpawnItem() {
    if (!_itemPool) return;  // nothing to drop into before the battle hands out its pool
    DropItem* item = _itemPool->Rent();
    item->gameObject()->SetParent(_itemDropRect ? _itemDropRect->gameObject() : nullptr, true);
    // The position is set before JumpRandom, which reads it as the landing point when there is no
    // drop area.
    item->transform()->SetPosition(_monsterAttackTarget ? _monsterAttackTarget->transform()->position()
                                                        : transform()->position());
    item->Setup(GetRandomItemId(), _itemPool);
    JumpRandom(item, _itemDropRect.get());
    BattleFeedback::PlaySe(Common::Audio::Se::DropItem, 0.5f);
}

int MonsterItemSpawner::GetRandomItemId() {
    InitializeSelectorIfNeeded();
    return _itemSelector.Select();
}

void MonsterItemSpawner::InitializeSelectorIfNeeded() {
    // A filled selector is left alone; adding the same entries at each draw would pile them up.
    if (!_itemSelector.IsEmpty() || !_monster) return;
    const auto& p = _monster->GetParameter();
    _itemSelector.Add(p.NormalDropWeight, p.NormalDropId);
    // A rare id of 0 means the monster has no rare drop, so the normal item is the sole entry.
    if (p.RareDropId != 0) {
        const bool rareDrop = SaveData::Save::RewardBonuses().IsEnabled(MasterData::Types::RewardBonusCategory::RareDrop);
        const float m = rareDrop ? 5.0f : 1.0f;
        // With the bonus on, a rare weight of 10 counts as 50, while the normal weight stays as it
        // is.
        _itemSelector.Add(engine::CsMath::TruncateToInt32(static_cast<double>(p.RareDropWeight) * m), p.RareDropId);
    }
}

void MonsterItemSpawner::JumpRandom(DropItem* item, engine::RectTransform* itemDropRect) {
    engine::Vector3 target = item->transform()->position();
    // The rectangle is local to the drop area, so its world position is added: an xMin of -200 and
    // a width of 400 around an origin x of 500 gives 300 to 700. Without an area the item jumps on
    // the spot.
    if (itemDropRect) {
        const engine::Rect r = itemDropRect->rect();
        const float x = Random::MakeValueRange(r.xMin(), r.xMin() + r.width, Random::Category::Common);
        const float y = Random::MakeValueRange(r.yMin(), r.yMin() + r.height, Random::Category::Common);
        const engine::Vector3 origin = itemDropRect->position();
        target = {origin.x + x, origin.y + y, 0};
    }
    // The callback runs after the jump, so it holds a Ref it can test instead of the raw pointer.
    engine::Ref<DropItem> ref = item;
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOJump(item->transform(), target, JumpHeight, 1, JumpSeconds))
        .AppendCallback([ref] {
            if (ref) ref->EnableCollider();
        })
        .SetLink(item->gameObject());
}

} // namespace Korvane::Scripts::Scenes::Dungeon
