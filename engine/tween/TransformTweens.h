#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/PathMode.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// Tweens of a transform. Each targets its transform (see Tweens::Kill) and ends by itself once the
// transform is destroyed. A null transform gives an empty handle. `snapping` rounds to whole units.

TweenHandle DOMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform* t, float endValue, float duration, bool snapping = false);
TweenHandle DOMoveY(Transform* t, float endValue, float duration, bool snapping = false);
TweenHandle DOLocalMove(Transform* t, Vector3 endValue, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping = false);
TweenHandle DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping = false);

// Local scale.
TweenHandle DOScale(Transform* t, Vector3 endValue, float duration);
TweenHandle DOScale(Transform* t, float endValue, float duration);

// Euler angles in degrees (z is the one that turns things in the plane).
TweenHandle DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

// `numJumps` hops of `jumpPower` height on the way to `endValue`.
TweenHandle DOJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration,
                   bool snapping = false);
TweenHandle DOLocalJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration,
                        bool snapping = false);

// Along `path` (see PathType) from wherever the transform is when the tween starts. Paths and shakes
// take no SetRelative or From.
TweenHandle DOPath(Transform* t, std::vector<Vector3> path, float duration, PathType type = PathType::CubicBezier,
                   PathMode mode = PathMode::Full3D, int resolution = 10);
TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> path, float duration,
                        PathType type = PathType::CubicBezier, PathMode mode = PathMode::Full3D,
                        int resolution = 10);

// Shakes the local position in the plane, `vibrato` strokes a second of up to `strength` units,
// each turning up to `randomness` degrees off the way back; ends where it began.
TweenHandle DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace engine
