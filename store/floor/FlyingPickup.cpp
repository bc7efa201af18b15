/*
 * Carries a pick-up from its table to the gauge in one tween sequence: a hop, a curved flight, the
 * credit, then growth and a fade. Reset has to run before Fly, because it supplies the gauge to
 * aim at and clears what an earlier flight left on the object. The credit runs on arrival, while
 * the collected callback waits for the end of the fade. The floating loop is separate and moves
 * just the image, so it can't disturb the path of the pick-up itself.
 */
#include "store/floor/FlyingPickup.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/rules/Random.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Random;
constexpr auto Common_ = Random::Category::Common;
constexpr float Epsilon = 0.00001f;

} // namespace

// Undoes the end state of a flight, scale 2 and alpha 0, so that a reused pick-up is visible at
// normal size. The image's height is restored here because stopping the floating loop doesn't do
// it.
void FlyingPickup::Reset(engine::Transform* shootPoint) {
    transform()->SetLocalScale({1, 1, 1});
    _shootPoint = shootPoint;
    _onCollected = nullptr;
    if (_spriteRenderer) {
        _spriteRenderer->transform()->SetLocalPosition({0, 0, 0});
        auto c = _spriteRenderer->color();
        c.a = 1;
        _spriteRenderer->SetColor(c);
    }
    StopFloatingAnimation();
}

void FlyingPickup::SetSortingLayer(engine::SortingLayer sortingLayer) {
    if (!_spriteRenderer) return;
    _spriteRenderer->SetSortingLayer(sortingLayer);
    _spriteRenderer->SetSortingOrder(SortingOrder);
}

std::array<engine::Vector3, 3> FlyingPickup::GetPath(engine::Vector3 from, engine::Vector3 to,
                                                     engine::Vector3 centerLine) {
    const float k = Random::MakeValueRange(150.0f, 200.0f, Common_);
    const float length = std::sqrt(centerLine.x * centerLine.x + centerLine.y * centerLine.y);
    // A zero centerLine gives a zero normal, so the curve gets no sideways push and nothing is
    // divided by zero.
    const engine::Vector3 normal =
        length <= Epsilon ? engine::Vector3{} : engine::Vector3{-centerLine.y / length, centerLine.x / length, 0};
    // The sign of the cross product tells on which side of centerLine `from` lies. With centerLine
    // (1, 0), from (0, 100), to (1000, 0) and k 150, side is 1 and e is (200, 230), bowing
    // upwards.
    const float side = from.y * centerLine.x - from.x * centerLine.y < 0 ? -1.0f : 1.0f;
    const engine::Vector3 e = from + (to - from) * 0.2f + normal * (k * side);
    return {to, e, e};
}

void FlyingPickup::Fly(engine::Vector3 from, std::function<void()> onCollected, std::function<void()> credit) {
    _onCollected = std::move(onCollected);
    engine::Transform* t = transform();
    t->SetPosition(from);
    // The angle runs from 36 to 144 degrees, so the sine is positive and the hop ends above its
    // start.
    const float angle = Random::MakeValueRange(0.62831855f, 2.5132742f, Common_);
    const int r = Random::MakeValueRange(100, 250, Common_);
    const engine::Vector3 offset{static_cast<float>(r) * std::cos(angle), static_cast<float>(r) * std::sin(angle), 0};
    const engine::Vector3 gauge = _shootPoint ? _shootPoint->position() : engine::Vector3{};
    const engine::Vector3 target{Random::MakeValueAround(gauge.x, 50, Common_), Random::MakeValueAround(gauge.y, 50, Common_),
                                 gauge.z};
    const float distance = engine::Vector3::Distance(from, target);
    const engine::Vector3 centerLine = distance <= Epsilon ? engine::Vector3{} : (target - from) * (1.0f / distance);
    const auto path = GetPath(offset, target, centerLine);
    const float power = Random::MakeValueRange(0.0f, 50.0f, Common_);
    const float flight = Random::MakeValueAround(0.5f, 0.2f, Common_);

    engine::Ref<FlyingPickup> self = this;
    auto sequence = engine::Tweens::Sequence();
    // The landing point is computed while the sequence is being built, so the position must
    // already be set to `from`.
    sequence.Append(engine::DOLocalJump(t, t->localPosition() + offset, power, 1, 0.5f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOPath(t, std::vector<engine::Vector3>(path.begin(), path.end()), flight,
                               engine::PathType::CubicBezier, engine::PathMode::TopDown2D, 10)
                    .SetEase(engine::Ease::InQuad))
        .AppendCallback(std::move(credit))
        .Append(engine::DOScale(t, 2.0f, 0.5f).SetEase(engine::Ease::OutQuart));
    // Joined to the scale appended just before it, so both run together; another step in between
    // would change what it accompanies.
    if (_spriteRenderer) sequence.Join(engine::DOFade(_spriteRenderer.get(), 0.0f, 0.5f).SetEase(engine::Ease::OutQuart));
    sequence.AppendCallback([self] {
                // The callback is emptied before it is called, so it runs once even if it leads to
                // this pick-up being reused.
                if (self && self->_onCollected) std::exchange(self->_onCollected, nullptr)();
            })
        .SetLink(gameObject());
}

void FlyingPickup::PlayFloatingAnimation() {
    // A second endless loop on top of the first would add its own relative movement.
    StopFloatingAnimation();
    if (!_spriteRenderer) return;
    _floatingTween = engine::DOLocalMoveY(_spriteRenderer->transform(), 50, 0.5f)
                         .SetRelative()
                         .SetEase(engine::Ease::InOutQuad)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetLink(gameObject());
}

void FlyingPickup::StopFloatingAnimation() {
    _floatingTween.Kill();
    _floatingTween = {};
}

} // namespace Korvane::Scripts::Scenes::Store
