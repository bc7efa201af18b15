/*
 * Runs a route as a chain of linear tweens, one per point. Move loops over its own copy of the
 * list, and MoveToNextNode consumes the front point: it publishes the heading, spends prewarm,
 * then awaits the tween. Stop and OnDestroy both kill that tween; Move tells them from a normal
 * arrival by the generation number and by its Ref to itself.
 */
#include "store/floor/CustomerMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/rx/Observer.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Scenes::Store {

CustomerMover::CustomerMover(const CustomerMover& other)
    : CustomMonoBehaviour(other),
      _speedMultiplier(other._speedMultiplier),
      _prewarmRate(other._prewarmRate),
      _currentDirection(other._currentDirection) {}

engine::Observable<Direction> CustomerMover::CurrentDirection() {
    engine::Ref<CustomerMover> self = this;
    return engine::Observable<Direction>([self](engine::Observer<Direction> observer) {
        if (!self) return engine::Disposable();
        // The stored heading goes out before the observer joins the subject, so a subscriber has a
        // value even when no walk has begun.
        observer.OnNext(self->_currentDirection);
        return self->_directionChanged.AsObservable().Subscribe(std::move(observer));
    });
}

void CustomerMover::SetDirection(Direction direction) {
    _currentDirection = direction;
    _directionChanged.OnNext(direction);
}

engine::Task<> CustomerMover::Move(const std::vector<engine::Vector3>& routeNodes,
                                   engine::CancellationToken cancellation) {
    std::vector<engine::Vector3> route = routeNodes;
    // A walk begun at 0 finds 1 here after a Stop and ends, while a Move called after that Stop
    // starts from 1 and goes on.
    const int generation = _stopGeneration;
    engine::Ref<CustomerMover> self = this;
    while (!route.empty()) {
        co_await MoveToNextNode(route, cancellation);
        cancellation.ThrowIfCancellationRequested();
        // A stopped or destroyed walker takes no further point.
        if (!self || self->_stopGeneration != generation) co_return;
    }
}

engine::Task<> CustomerMover::MoveToNextNode(std::vector<engine::Vector3>& routeNodes,
                                             engine::CancellationToken cancellation) {
    if (routeNodes.empty()) co_return;
    const engine::Vector3 point = routeNodes.front();
    routeNodes.erase(routeNodes.begin());

    SetDirection(GetDirection(point));

    engine::Transform* t = transform();
    if (_prewarmRate > 0.0f) {
        // At most one whole segment is spent per point: a rate of 1.8 jumps to the first point,
        // leaving 0.8, then covers 80 percent of the way to the second and leaves 0.
        const float b = std::clamp(_prewarmRate, 0.0f, 1.0f);
        _prewarmRate -= b;
        t->SetPosition(engine::Vector3::LerpUnclamped(t->position(), point, b));
    }

    const float speed = MoveSpeed * _speedMultiplier;
    const float distance = engine::Vector3::Distance(t->position(), point);
    // A distance of 300 at speed 200 and multiplier 1.5 takes one second; a speed of zero gives
    // duration 0 instead of a division by zero.
    const float duration = speed > 0.0f ? distance / speed : 0.0f;
    _moveTween = engine::DOMove(t, point, duration).SetEase(engine::Ease::Linear).SetLink(gameObject());
    co_await engine::AwaitTween(_moveTween, cancellation);
}

Direction CustomerMover::GetDirection(engine::Vector3 nextNode) const {
    const engine::Vector3 here = transform()->position();
    const float dx = nextNode.x - here.x;
    const float dy = nextNode.y - here.y;
    // A tie counts as vertical, and a point at the walker's own position gives Down.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0.0f ? Direction::Right : Direction::Left;
    return dy <= 0.0f ? Direction::Down : Direction::Up;
}

void CustomerMover::Stop() {
    ++_stopGeneration;
    _moveTween.Kill(false);
}

void CustomerMover::OnDestroy() {
    _moveTween.Kill(false);
    _directionChanged.OnCompleted();
}

} // namespace Korvane::Scripts::Scenes::Store
