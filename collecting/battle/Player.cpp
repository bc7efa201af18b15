/*
 * Moves the player character onto the field and later on to the next battle, raising an event at
 * the start of each walk for listeners. The collector is connected to the basket only after the
 * entrance has finished.
 */
#include "collecting/battle/Player.h"

#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void Player::SetParts(ItemCollector* itemCollector, DungeonItemBasket* basket) {
    _itemCollector = itemCollector;
    _basket = basket;
}

// The entrance runs on unawaited and is cancelled when this component is destroyed.
void Player::Initialize(bool isFirstBattle) { Appear(isFirstBattle, GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<> Player::Appear(bool isFirstBattle, engine::CancellationToken token) {
    OnAppear.OnNext();
    // The scene position is the goal, so it is read before the shift: a place at x 100 starts from
    // -250 and walks back to 100.
    const engine::Vector3 place = transform()->position();
    transform()->SetPosition(place - engine::Vector3{350, 0, 0});
    co_await engine::Delay(0.1, token);
    // With the pauses, the entrance takes 0.1 + 1.5 + 0.5 = 2.1 s in the first battle and 0.1 +
    // 0.5 = 0.6 s in later ones.
    co_await engine::AwaitTween(engine::DOMove(transform(), place, isFirstBattle ? 1.5f : 0.5f)
                                    .SetEase(engine::Ease::Linear)
                                    .SetLink(gameObject()),
                                token);
    if (isFirstBattle) co_await engine::Delay(0.5, token);
    if (!_itemCollector || !_basket) co_return;
    engine::Ref<DungeonItemBasket> basket = _basket;
    // Each entrance adds a subscription, so run it once per player, or an item would be added
    // twice.
    _itemCollector->OnCollectItem()
        .Subscribe([basket](const MasterData::ItemData* item) {
            if (basket) basket->Add(item);
        })
        .AddTo(this);
}

engine::Task<> Player::MoveToNext(engine::CancellationToken token) {
    OnMoveToNext.OnNext();
    // The move is relative: 720 units to the right of wherever the player stands.
    co_await engine::AwaitTween(
        engine::DOMoveX(transform(), 720, 0.8f).SetRelative().SetEase(engine::Ease::Linear).SetLink(gameObject()), token);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
