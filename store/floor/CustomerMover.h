#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/floor/Direction.h"

namespace Korvane::Scripts::Scenes::Store {

// Walks its object along a route point by point, in straight lines at constant speed, and tells
// the animation which way it is heading. A prewarm rate lets a walk begin part of the way along.
class CustomerMover : public CustomMonoBehaviour {
public:
    static inline float MoveSpeed = 200.0f;

    CustomerMover() = default;
    // A copy starts with no move of its own running.
    CustomerMover(const CustomerMover& other);

    // The current direction on subscription, then every assignment, repeats included.
    engine::Observable<Direction> CurrentDirection();

    void SetSpeedMultiplier(float speedMultiplier) { _speedMultiplier = speedMultiplier; }
    void SetPrewarmRate(float prewarmRate) { _prewarmRate = prewarmRate; }
    float PrewarmRate() const { return _prewarmRate; }

    // Walks the whole route; the caller's list is left as it is.
    engine::Task<> Move(const std::vector<engine::Vector3>& routeNodes, engine::CancellationToken cancellation = {});
    // Walks to the first point of the list and removes it.
    engine::Task<> MoveToNextNode(std::vector<engine::Vector3>& routeNodes,
                                  engine::CancellationToken cancellation = {});
    Direction GetDirection(engine::Vector3 nextNode) const;
    // Leaves the walker where it stands and ends the walk in progress quietly, its remaining points
    // dropped.
    void Stop();

    void OnDestroy() override;

private:
    void SetDirection(Direction direction);

    float _speedMultiplier = 1.0f;
    float _prewarmRate = 0.0f;
    Direction _currentDirection = Direction::Down;
    engine::Subject<Direction> _directionChanged;
    engine::TweenHandle _moveTween;
    // Bumped by Stop so that the walk it interrupts ends after its current point.
    int _stopGeneration = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
