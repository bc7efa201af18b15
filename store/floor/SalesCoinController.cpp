/*
 * Runs a pooled coin from throw to collection. Initialize sets its kind and look, then Pop throws
 * it; after the first landing, a touch or the timer passes it to the collector, which calls Pick.
 * Shoot is the other way out, flying the coin to a given point. Both credit the wallet and finish
 * with the callback given to Pop, and disabling the coin stops its timer and throw.
 */
#include "store/floor/SalesCoinController.h"

#include <utility>

#include "data/rules/Random.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "store/SalesCoinPickMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/SalesCoinCollector.h"
#include "store/floor/SpawnCoinTypeCalculator.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

namespace {

using Common::Random;
constexpr auto Common_ = Random::Category::Common;

} // namespace

void SalesCoinController::SetParts(Utility::SimpleSpriteAnimator* animator, engine::Collider2D* collider,
                                   engine::SpriteRenderer* spriteRenderer) {
    _animator = animator;
    _collider = collider;
    _spriteRenderer = spriteRenderer;
}

void SalesCoinController::SetCollectable(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

// Must precede Pop, since it drops the callback and turns the collider off. Scale and alpha are
// restored because Shoot leaves the coin enlarged and transparent.
void SalesCoinController::Initialize(SalesCoinType type, SalesCoinCollector* collector) {
    transform()->SetLocalScale({1, 1, 1});
    _collector = collector;
    _onCollected = nullptr;
    const auto& samples = SpawnCoinTypeCalculator::Samples();
    const auto found = samples.find(type);
    // A type missing from the samples gives a null coin, which keeps the old frames and later
    // credits nothing.
    const ISalesCoin* coin = found == samples.end() ? nullptr : found->second.get();
    // A pooled coin thrown again as the same kind keeps its frames.
    if (_animator && coin && (coin != _salesCoin || _animator->sprites().empty())) _animator->SetSprites(coin->GetAnimationSprites());
    if (_animator) _animator->SetSpeed(1);
    _salesCoin = coin;
    if (_spriteRenderer) {
        auto c = _spriteRenderer->color();
        c.a = 1;
        _spriteRenderer->SetColor(c);
    }
    SetCollectable(false);
}

void SalesCoinController::Pop(engine::Vector3 from, engine::Vector3 to, int index, std::function<void()> onCollected) {
    _onCollected = std::move(onCollected);
    engine::Transform* t = transform();
    t->SetPosition(from);
    const int power = Random::MakeValueRange(300, 350, Common_);
    const float d = Random::MakeValueRange(0.6f, 1.0f, Common_);
    engine::Ref<SalesCoinController> self = this;
    // The two jumps share d seconds, 60 to 40. With to (500, -100), power 300 and d 1, the coin
    // lands at (400, -80) after 0.6 seconds, then bounces with power 75 for 0.4 seconds.
    auto sequence = engine::Tweens::Sequence();
    // The first jump ends at the target scaled toward the world origin, the bounce at the target.
    sequence.Append(engine::DOJump(t, to * 0.8f, static_cast<float>(power), 1, 0.6f * d, true))
        .AppendCallback([self, to, power, d] {
            if (!self) return;
            // Kept apart from the throw sequence so that Pick can stop the bounce alone; the coin
            // is already collectable while it bounces.
            self->_landTween = engine::DOJump(self->transform(), to, 0.25f * static_cast<float>(power), 1, 0.4f * d, true)
                                   .SetLink(self->gameObject());
            self->SetCollectable(true);
        })
        .SetLink(gameObject());
    _throwTween = sequence;
    if (_animator) _animator->Play();
    _autoCollect.Dispose();
    // The wait counts from the throw, not the landing. Each index adds one AutoCollectStep, so
    // coins thrown together are collected in turn.
    _autoCollect = engine::Timer(AutoCollectSeconds + AutoCollectStep * static_cast<float>(index))
                       .Subscribe([self](int64_t) {
                           if (self && self->IsCollectable() && self->_collector) self->_collector->Collect(self.get(), false);
                       })
                       .AddTo(this);
}

// Collection is closed first, so neither another touch nor the timer can pick the coin twice. The
// bounce is stopped because it would move the coin against the rise.
void SalesCoinController::Pick(float delay) {
    SetCollectable(false);
    _autoCollect.Dispose();
    _landTween.Kill();
    // The money is credited before the delay and the animation, so it doesn't depend on either
    // finishing.
    SaveToWallet();
    Main::MessageSystem::Publish(SalesCoinPickMessage::Create(_salesCoin, transform()->position()));
    engine::Ref<SalesCoinController> self = this;
    auto sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(delay)
        .AppendCallback([self] {
            if (self) self->SpeedUpAnimation(0.75f);
        })
        .Append(engine::DOLocalMoveY(transform(), 200, 0.3f).SetRelative().SetEase(engine::Ease::OutQuad))
        .AppendCallback([self] {
            // The callback is taken out before the call, so it can't run a second time for this
            // throw.
            if (self && self->_onCollected) std::exchange(self->_onCollected, nullptr)();
        })
        .SetLink(gameObject());
}

void SalesCoinController::SaveToWallet() {
    if (_salesCoin) StoreSaveUtility::CollectSales(_salesCoin->GetValue());
}

void SalesCoinController::SpeedUpAnimation(float duration) {
    // An earlier slowdown is finished first, or two tweens would set the speed at once.
    if (_speedUpTween.IsActive()) _speedUpTween.Complete();
    _speedUpTween = {};
    if (!_animator) return;
    engine::Ref<Utility::SimpleSpriteAnimator> animator = _animator;
    // The tween reads this speed as its start and eases down to 1. InCubic holds it high for long:
    // halfway through, it is still about 8.9.
    animator->SetSpeed(10);
    _speedUpTween = engine::Tweens::To([animator] { return animator ? animator->speed() : 1.0f; },
                                       [animator](float v) {
                                           if (animator) animator->SetSpeed(v);
                                       },
                                       1.0f, duration)
                        .SetEase(engine::Ease::InCubic)
                        .SetLink(gameObject());
}

// Unlike Pick, this credits the money on arrival, 0.9 seconds after the delay, and publishes no
// pick message.
void SalesCoinController::Shoot(engine::Vector3 to, float delay) {
    SetCollectable(false);
    _autoCollect.Dispose();
    to.x = Random::MakeValueAround(to.x, 50, Common_);
    to.y = Random::MakeValueAround(to.y, 50, Common_);
    engine::Ref<SalesCoinController> self = this;
    engine::Transform* t = transform();
    auto sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(delay)
        .AppendCallback([self] {
            if (self) self->SpeedUpAnimation(0.75f);
        })
        .Append(engine::DOJump(t, t->position() + engine::Vector3{0, 100, 0}, 200, 1, 0.5f))
        .Append(engine::DOMove(t, to, 0.4f))
        .AppendCallback([self] {
            if (!self) return;
            self->SaveToWallet();
            if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::AddMoney);
        })
        .Append(engine::DOScale(t, 2.0f, 0.5f).SetEase(engine::Ease::OutQuart));
    // Fades during the growth appended just before it; without a renderer the coin just grows.
    if (_spriteRenderer) sequence.Join(engine::DOFade(_spriteRenderer.get(), 0.0f, 0.5f).SetEase(engine::Ease::OutQuart));
    sequence.AppendCallback([self] {
                if (self && self->_onCollected) std::exchange(self->_onCollected, nullptr)();
            })
        .SetLink(gameObject());
}

void SalesCoinController::OnDisable() {
    // A pooled coin keeps no timer of an earlier throw.
    _autoCollect.Dispose();
    // If the throw kept running, its landing step would make a waiting coin collectable and start
    // a bounce.
    _throwTween.Kill();
    _landTween.Kill();
    // Nor a spinning animation while it waits.
    if (_animator) _animator->Stop();
    SetCollectable(false);
}

} // namespace Korvane::Scripts::Scenes::Store::Coins
