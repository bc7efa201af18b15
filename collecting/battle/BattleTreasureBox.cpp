/*
 * Plays the treasure box from the boss's defeat to the last fade. Initialize arms the box for one
 * dungeon and listens for the defeat message; after the given delay, StartDropSequence awaits the
 * drop, the opening, the item burst and the fade one after another. The renderer may be absent, in
 * which case the picture is skipped, but the item spawner is used unchecked, so SetParts has to
 * supply it before Initialize.
 */
#include "collecting/battle/BattleTreasureBox.h"

#include <cmath>

#include "collecting/CollectingSaveUtility.h"
#include "collecting/battle/BattleFeedback.h"
#include "collecting/messages/BossDefeatedMessage.h"
#include "data/rules/ItemBonus.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/DotweenExtensions.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;

void BattleTreasureBox::SetParts(engine::SpriteRenderer* renderer, BoxItemSpawner* spawner) {
    _boxSpriteRenderer = renderer;
    _itemSpawner = spawner;
}

void BattleTreasureBox::Awake() {
    _boxCloseSprite = Utility::SpriteManager::GetAtlasSprite("dungeon_box_close");
    _boxOpenSprite = Utility::SpriteManager::GetAtlasSprite("dungeon_box_open");
    if (_boxSpriteRenderer) {
        _boxSpriteRenderer->SetSprite(_boxCloseSprite);
        // Alpha 0 hides the box until DropBox sets it to full.
        _boxSpriteRenderer->SetColor({1, 1, 1, 0});
    }
}

int BattleTreasureBox::ItemCount(float multiplier, int itemDropBonus) {
    // Rounds up, so a fraction still yields an item: multiplier 1.5 with a bonus of 5 gives 1.5 ×
    // 35 = 52.5, hence 53.
    return engine::CsMath::CeilToInt(multiplier * static_cast<float>(itemDropBonus + BaseItemCount));
}

void BattleTreasureBox::Initialize(int dungeonId, float dropDelay) {
    _itemSpawner->InitializeSelector(dungeonId);
    _isOpened = false;
    // Initializing again must first drop the earlier listener, or one defeat message would start
    // two sequences.
    _bossSubscription.Dispose();
    _bossSubscription = MessageSystem::Receive<Collecting::Messages::BossDefeatedMessage>()
                            .Subscribe([this, dropDelay](const auto&) {
                                engine::Timer(dropDelay)
                                    .Subscribe([this](int64_t) { StartDropSequence(GetCancellationTokenOnDestroy()).Forget(); })
                                    .AddTo(this);
                            })
                            .AddTo(this);
}

engine::Task<> BattleTreasureBox::StartDropSequence(engine::CancellationToken token) {
    co_await engine::Delay(0.6, token);
    co_await DropBox(token);
    co_await engine::Delay(0.5, token);
    OpenBox();
    co_await PopItems(token);
    co_await FadeOutBox(token);
    // Set last, so IsOpened stays false while items are still flying or the box is fading.
    _isOpened = true;
}

engine::Task<> BattleTreasureBox::DropBox(engine::CancellationToken token) {
    if (_boxSpriteRenderer) {
        _boxSpriteRenderer->SetSprite(_boxCloseSprite);
        _boxSpriteRenderer->SetColor({1, 1, 1, 1});
        auto* t = _boxSpriteRenderer->transform();
        // The jump ends where it began: the target is the box's own position, so it only hops 150
        // units up and back.
        engine::DOJump(t, t->position(), 150, 1, 0.2f).SetLink(gameObject());
    }
    // The first wait covers the 0.2 second jump, the second lets the box rest. Both run without a
    // renderer too, which keeps the timing of the sequence the same.
    co_await engine::Delay(0.2, token);
    co_await engine::Delay(0.2, token);
}

void BattleTreasureBox::OpenBox() {
    if (_boxSpriteRenderer) {
        _boxSpriteRenderer->SetSprite(_boxOpenSprite);
        ::Korvane::DotweenExtensions::DOExpand(_boxSpriteRenderer->transform(), 1.4f, 0.2f).SetLink(gameObject());
    }
    BattleFeedback::PlaySe(Common::Audio::Se::OpenBox, 0.6f);
}

engine::Task<> BattleTreasureBox::PopItems(engine::CancellationToken token) {
    using Kind = Common::ItemBonus::ItemBonusCategory;
    // Multiplier and bonus are read when the box opens, not in Initialize, so a change made during
    // the battle still counts.
    const int n = ItemCount(Collecting::CollectingSaveUtility::GetItemSpawnMultiplier(),
                            Common::ItemBonus::GetEffectValue(Kind::ItemDrop));
    co_await _itemSpawner->SpawnItems(n, token);
}

engine::Task<> BattleTreasureBox::FadeOutBox(engine::CancellationToken token) {
    if (!_boxSpriteRenderer) co_return;
    co_await engine::AwaitTween(engine::DOFade(_boxSpriteRenderer.get(), 0.0f, 0.5f).SetLink(gameObject()), token);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
