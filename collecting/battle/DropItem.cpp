/*
 * Runs one pooled item through its life on the ground. Setup dresses the object and starts two
 * timers, one for the blink and one for the disappearance; Pick cancels both and plays a short
 * fly-up instead. Both ends pass through ReturnToPool, so Setup has to undo whatever the last use
 * left on the object.
 */
#include "collecting/battle/DropItem.h"

#include "collecting/battle/DropItemPool.h"
#include "collecting/messages/ItemDisappearMessage.h"
#include "data/master/MD.h"
#include "data/rules/ItemSpriteLoader.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;

namespace {
void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (!renderer) return;
    auto c = renderer->color();
    c.a = alpha;
    renderer->SetColor(c);
}
} // namespace

void DropItem::SetParts(engine::SpriteRenderer* spriteRenderer, engine::Collider2D* collider) {
    _spriteRenderer = spriteRenderer;
    _collider2D = collider;
}

void DropItem::Awake() { gameObject()->SetTag(Tag); }

void DropItem::Setup(int itemId, DropItemPool* pool) {
    _pool = pool;
    _itemData = &MasterData::MD::Item().GetData(itemId);
    _isPicked = false;
    // Stays off until EnableCollider, so a fresh or reused item starts without contact.
    if (_collider2D) _collider2D->SetEnabled(false);
    if (_spriteRenderer) {
        _spriteRenderer->SetSprite(Common::ItemSpriteLoader::Load(itemId));
        // A pick fades the sprite to 0 and raises its order to 5; both are reset here for reuse.
        _spriteRenderer->SetSortingOrder(2);
        SetAlpha(_spriteRenderer.get(), 1.0f);
    }
    gameObject()->SetName("item_" + std::to_string(itemId));
    StopBlink();
    StartTimer();
}

void DropItem::StartTimer() {
    // Drops timers still running, so a second call starts the 2 s and 3.5 s counts afresh.
    _compositeDisposable.Clear();
    engine::Timer(BlinkSeconds).Subscribe([this](int64_t) { StartBlink(); }).AddTo(_compositeDisposable);
    engine::Timer(DisappearSeconds)
        .Subscribe([this](int64_t) {
            MessageSystem::Publish(Collecting::Messages::ItemDisappearMessage::Create());
            StopBlink();
            ReturnToPool();
            _compositeDisposable.Clear();
        })
        .AddTo(_compositeDisposable);
}

void DropItem::StartBlink() {
    StopBlink();
    engine::Ref<engine::SpriteRenderer> renderer = _spriteRenderer;
    auto sequence = engine::Tweens::Sequence();
    // One cycle lasts 0.12 s, half of it at alpha 0.5, and repeats until StopBlink kills it.
    sequence.AppendCallback([renderer] { SetAlpha(renderer.get(), 0.5f); })
        .AppendInterval(0.06f)
        .AppendCallback([renderer] { SetAlpha(renderer.get(), 1.0f); })
        .AppendInterval(0.06f)
        .SetLoops(-1)
        .SetLink(gameObject());
    _blinkTween = sequence;
}

void DropItem::StopBlink() {
    _blinkTween.Kill();
    _blinkTween = {};
}

void DropItem::EnableCollider() {
    if (_collider2D) _collider2D->SetEnabled(true);
}

bool DropItem::IsColliderEnabled() const { return _collider2D && _collider2D->enabled(); }

void DropItem::Pick() {
    _isPicked = true;
    StopBlink();
    _compositeDisposable.Clear();
    if (_collider2D) _collider2D->SetEnabled(false);
    // The blink may have been killed at alpha 0.5, so the fade below starts from full.
    SetAlpha(_spriteRenderer.get(), 1.0f);
    if (_spriteRenderer) _spriteRenderer->SetSortingOrder(5);
    auto sequence = engine::Tweens::Sequence();
    // Both moves are relative: an item at y 20 ends at y 120 after one full turn.
    sequence.Append(engine::DOLocalMoveY(transform(), 100, 0.3f).SetRelative().SetEase(engine::Ease::OutBack))
        .Join(engine::DOLocalRotate(transform(), {0, 0, 360}, 0.3f, engine::RotateMode::FastBeyond360)
                  .SetRelative()
                  .SetEase(engine::Ease::OutQuad))
        .OnComplete([this] { ReturnToPool(); })
        .SetLink(gameObject());
    // Lasts as long as the fly-up, so the sprite has faded out when OnComplete returns the item.
    if (_spriteRenderer) engine::DOFade(_spriteRenderer.get(), 0.0f, 0.3f).SetEase(engine::Ease::InCubic).SetLink(gameObject());
}

// An item set up without a pool is only deactivated.
void DropItem::ReturnToPool() {
    if (_pool) _pool->Return(this);
    else Deactivate();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
