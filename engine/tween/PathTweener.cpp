/*
 * Carries a transform along joined cubic curves at an even speed. Startup turns the point list
 * into segments and a running table of sampled lengths; Apply turns eased progress into a
 * distance, and PointAtDistance looks that up in the table. Apply relies on Startup having filled
 * the table.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>

namespace engine::detail {

Vector3 PathTweener::Segment::At(float u) const {
  const float v = 1 - u;
  return p0 * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + p1 * (u * u * u);
}

PathTweener::PathTweener(Transform* target, bool local, std::vector<Vector3> points, double duration, int resolution)
    : TweenerCore(duration),
      _target(target),
      _local(local),
      _points(std::move(points)),
      _resolution(resolution < 1 ? 1 : resolution) {}

bool PathTweener::Startup() {
  Transform* t = _target.get();
  if (!t) return false;
  _start = _local ? t->localPosition() : t->position();
  Vector3 from = _start;
  // A trailing group short of three points has no complete segment and is left out.
  for (size_t i = 0; i + 2 < _points.size(); i += 3) {
    _segments.push_back({from, _points[i + 1], _points[i + 2], _points[i]});
    from = _points[i];
  }
  _end = from;
  // The leading 0 makes sample 0 the path's start, so the table holds segments * resolution + 1
  // entries and is never empty, even without segments.
  _lengths.assign(1, 0.f);
  for (const Segment& s : _segments) {
    Vector3 prev = s.p0;
    for (int k = 1; k <= _resolution; ++k) {
      Vector3 p = s.At(static_cast<float>(k) / static_cast<float>(_resolution));
      _lengths.push_back(_lengths.back() + Vector3::Distance(prev, p));
      prev = p;
    }
  }
  // The segments now hold what is needed, so the raw points are released.
  _points.clear();
  _points.shrink_to_fit();
  return true;
}

// Finds the last sample at or before the distance and interpolates to the next. With resolution
// 10, k = 13 and frac 0.5 give segment 1 and u = (3 + 0.5) / 10 = 0.35.
Vector3 PathTweener::PointAtDistance(float distance) const {
  auto it = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
  size_t k = it == _lengths.begin() ? 0 : static_cast<size_t>(it - _lengths.begin()) - 1;
  if (k + 1 >= _lengths.size()) return _end;
  float span = _lengths[k + 1] - _lengths[k];
  float frac = span > 0 ? (distance - _lengths[k]) / span : 0;
  size_t segment = k / static_cast<size_t>(_resolution);
  float u = (static_cast<float>(k % static_cast<size_t>(_resolution)) + frac) / static_cast<float>(_resolution);
  return _segments[segment].At(u);
}

void PathTweener::Apply(float eased, float /*raw*/, int64_t increments) {
  Transform* t = _target.get();
  if (!t) {
    KillFromInside();
    return;
  }
  const float total = _lengths.back();
  Vector3 p;
  // Progress outside 0 to 1 is held at the path's ends, so an overshooting ease does not leave the
  // curve. A path of no length stays at its end.
  if (eased >= 1 || total <= 0) p = _end;
  else if (eased <= 0) p = _start;
  else p = PointAtDistance(eased * total);
  // Each increment shifts the whole path by its start-to-end offset.
  if (increments != 0) p += (_end - _start) * static_cast<float>(increments);
  if (_local) t->SetLocalPosition(p);
  else t->SetPosition(p);
}

}  // namespace engine::detail
