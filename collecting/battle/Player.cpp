#include "collecting/battle/Player.h"

#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void Player::SetParts(ItemCollector* itemCollector, DungeonItemBasket* basket) {
    _itemCollector = itemCollector;
    _basket = basket;
}

void Player::Initialize(bool /*isFirstBattle*/) {
    if (!_itemCollector || !_basket) return;
    engine::Ref<DungeonItemBasket> basket = _basket;
    _itemCollector->OnCollectItem()
        .Subscribe([basket](const MasterData::ItemData* item) {
            if (basket) basket->Add(item);
        })
        .AddTo(this);
}

engine::Task<> Player::MoveToNext(engine::CancellationToken token) {
    co_await engine::AwaitTween(
        engine::DOMoveX(transform(), 720, 0.8f).SetRelative().SetEase(engine::Ease::Linear).SetLink(gameObject()), token);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
