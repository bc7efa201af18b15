/*
 * Builds the tweens that act on a transform. Each public function picks a tweener class and its
 * settings, and the call ends in Start, which sets the target and registers the tween with
 * Tweens::Add. Moves and scales share one class and go through Vector; rotations, jumps, paths and
 * shakes create their own. The null check comes before a tweener is made, so a null transform
 * registers nothing.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TransformRotateTweener.h"
#include "engine/tween/TransformVectorTweener.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
using Vec = detail::TransformVectorTweener;

// The target is set before the tween is handed over, because the shared pointer is moved away in
// the next step.
TweenHandle Start(Transform* t, std::shared_ptr<detail::TweenCore> tween) {
  tween->SetTarget(t);
  return Tweens::Add(std::move(tween));
}

// Holds the null check for the move and scale functions, which therefore have none of their own.
TweenHandle Vector(Transform* t, Vec::Property p, Vector3 end, float duration, uint8_t axes, bool snapping) {
  if (!t) return {};
  return Start(t, std::make_shared<Vec>(t, p, end, duration, axes, snapping));
}
}  // namespace

TweenHandle DOMove(Transform* t, Vector3 endValue, float duration, bool snapping) {
  return Vector(t, Vec::Property::Position, endValue, duration, Vec::kAllAxes, snapping);
}
// The zeros only fill the vector: the axis mask makes Write put the transform's current y and z in
// their place. The other single-axis functions work the same way.
TweenHandle DOMoveX(Transform* t, float endValue, float duration, bool snapping) {
  return Vector(t, Vec::Property::Position, {endValue, 0, 0}, duration, Vec::kAxisX, snapping);
}
TweenHandle DOMoveY(Transform* t, float endValue, float duration, bool snapping) {
  return Vector(t, Vec::Property::Position, {0, endValue, 0}, duration, Vec::kAxisY, snapping);
}
TweenHandle DOLocalMove(Transform* t, Vector3 endValue, float duration, bool snapping) {
  return Vector(t, Vec::Property::LocalPosition, endValue, duration, Vec::kAllAxes, snapping);
}
TweenHandle DOLocalMoveX(Transform* t, float endValue, float duration, bool snapping) {
  return Vector(t, Vec::Property::LocalPosition, {endValue, 0, 0}, duration, Vec::kAxisX, snapping);
}
TweenHandle DOLocalMoveY(Transform* t, float endValue, float duration, bool snapping) {
  return Vector(t, Vec::Property::LocalPosition, {0, endValue, 0}, duration, Vec::kAxisY, snapping);
}

TweenHandle DOScale(Transform* t, Vector3 endValue, float duration) {
  return Vector(t, Vec::Property::LocalScale, endValue, duration, Vec::kAllAxes, false);
}
// Uniform scale: the one value is used for all three axes.
TweenHandle DOScale(Transform* t, float endValue, float duration) {
  return DOScale(t, Vector3{endValue, endValue, endValue}, duration);
}

// The false selects world angles; DOLocalRotate differs only in passing true.
TweenHandle DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
  if (!t) return {};
  return Start(t, std::make_shared<detail::TransformRotateTweener>(t, false, endValue, duration, mode));
}
TweenHandle DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
  if (!t) return {};
  return Start(t, std::make_shared<detail::TransformRotateTweener>(t, true, endValue, duration, mode));
}

// World positions, chosen by the false. A jump count below 1 is raised to 1 by the tweener.
TweenHandle DOJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
  if (!t) return {};
  return Start(t, std::make_shared<detail::JumpTweener>(t, false, endValue, jumpPower, numJumps, duration, snapping));
}
TweenHandle DOLocalJump(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration,
                        bool snapping) {
  if (!t) return {};
  return Start(t, std::make_shared<detail::JumpTweener>(t, true, endValue, jumpPower, numJumps, duration, snapping));
}

// The type and mode are not passed on, as the tweener handles just the one cubic layout. The point
// list is moved into the tweener, which raises a resolution below 1 to 1.
TweenHandle DOPath(Transform* t, std::vector<Vector3> path, float duration, PathType /*type*/, PathMode /*mode*/,
                   int resolution) {
  if (!t) return {};
  return Start(t, std::make_shared<detail::PathTweener>(t, false, std::move(path), duration, resolution));
}
TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> path, float duration, PathType /*type*/,
                        PathMode /*mode*/, int resolution) {
  if (!t) return {};
  return Start(t, std::make_shared<detail::PathTweener>(t, true, std::move(path), duration, resolution));
}

// There is no flag for world or local here: the tweener reads and writes the local position only.
TweenHandle DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  if (!t) return {};
  return Start(t, std::make_shared<detail::ShakeTweener>(t, duration, strength, vibrato, randomness, snapping,
                                                         fadeOut));
}

}  // namespace engine
