/*
 * Shakes a transform's local position by a series of strokes chosen in advance. Startup records
 * the rest position, then fills two parallel tables: when each stroke ends, as a share of the
 * duration, and at which offset. Apply finds the current stroke from the raw progress and eases
 * between the offsets on either side of it. The random numbers are drawn only in Startup, so the
 * same progress gives the same position afterwards.
 */
#include "engine/tween/ShakeTweener.h"

#include <cmath>

#include "engine/core/GlobalRandom.h"
#include "engine/tween/TweenMath.h"

namespace engine::detail {

ShakeTweener::ShakeTweener(Transform* target, double duration, float strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut)
    : TweenerCore(duration),
      _target(target),
      _strength(strength),
      _vibrato(vibrato),
      _randomness(randomness),
      _snapping(snapping),
      _fadeOut(fadeOut) {}

bool ShakeTweener::Startup() {
  Transform* t = _target.get();
  if (!t) return false;
  _start = t->localPosition();

  // At least two strokes are needed: one to go out and the last to come back to zero.
  int strokes = static_cast<int>(static_cast<float>(_vibrato) * static_cast<float>(_duration));
  if (strokes < 2) strokes = 2;
  std::vector<float> lengths(static_cast<size_t>(strokes));
  float sum = 0;
  for (int i = 0; i < strokes; ++i) {
    float share = static_cast<float>(i + 1) / static_cast<float>(strokes);
    // Fading makes later strokes longer. Four strokes get 0.25, 0.5, 0.75 and 1, which sum to 2.5,
    // so they end at 0.1, 0.3, 0.6 and 1.
    lengths[static_cast<size_t>(i)] = _fadeOut ? share : 1.f / static_cast<float>(strokes);
    sum += lengths[static_cast<size_t>(i)];
  }
  _ends.resize(lengths.size());
  float acc = 0;
  for (size_t i = 0; i < lengths.size(); ++i) {
    acc += lengths[i] / sum;
    _ends[i] = acc;
  }
  // Removes the rounding error of the sum, so the last stroke ends exactly with the tween.
  _ends.back() = 1;

  GlobalRandom& rng = GlobalRng();
  float magnitude = _strength;
  const float decay = _strength / static_cast<float>(strokes);
  float angle = rng.Range(0.f, 360.f);
  _offsets.resize(static_cast<size_t>(strokes));
  for (int i = 0; i < strokes - 1; ++i) {
    // Each stroke heads back roughly the way the last one came, give or take the randomness.
    if (i > 0) angle = angle - 180 + rng.Range(-_randomness, _randomness);
    float rad = angle * 3.14159265358979f / 180.f;
    _offsets[static_cast<size_t>(i)] = {std::cos(rad) * magnitude, std::sin(rad) * magnitude, 0};
    if (_fadeOut) magnitude -= decay;
  }
  _offsets.back() = {};
  return true;
}

void ShakeTweener::Apply(float /*eased*/, float raw, int64_t /*increments*/) {
  Transform* t = _target.get();
  if (!t) {
    KillFromInside();
    return;
  }
  Vector3 offset;
  if (raw < 1) {
    size_t i = 0;
    while (i + 1 < _ends.size() && raw >= _ends[i]) ++i;
    float from = i == 0 ? 0 : _ends[i - 1];
    float span = _ends[i] - from;
    float u = span > 0 ? (raw - from) / span : 1;
    Vector3 a = i == 0 ? Vector3{} : _offsets[i - 1];
    // The ease acts here on a single stroke, which is why the eased progress of the whole tween
    // goes unused.
    offset = Vector3::LerpUnclamped(a, _offsets[i], Eased(u));
  }
  Vector3 p = _start + offset;
  if (_snapping) p = TweenMath::Round(p);
  t->SetLocalPosition(p);
}

}  // namespace engine::detail
