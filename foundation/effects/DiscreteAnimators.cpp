/*
 * Moves or turns an object in instant jumps instead of smooth motion. Awake records the resting
 * pose, Set stores the list and timings, and Play turns them into one endlessly repeating sequence
 * through a shared helper. Play goes through Stop first, so a restart begins from the resting pose
 * with the earlier tween killed. Values given to Set while a sequence runs show only after the
 * next Play, since the running sequence holds its own copies.
 */
#include "foundation/effects/DiscreteAnimators.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Marquet {

namespace {

// Instant steps through `values`, then the resting value, repeating for ever.
template <class Apply>
engine::Sequence Steps(const std::vector<engine::Vector3>& values, engine::Vector3 rest, bool relative,
                       float interval, float loopInterval, Apply apply, engine::Object* link) {
    engine::Sequence s = engine::Tweens::Sequence();
    for (const auto& v : values) {
        // A relative value is an offset from rest: with rest (10, 0, 0) and value (0, 5, 0) the
        // step lands on (10, 5, 0).
        const engine::Vector3 at = relative ? v + rest : v;
        // Captured by value, because the callbacks run after this call has returned and its locals
        // are gone.
        s.AppendCallback([apply, at] { apply(at); });
        s.AppendInterval(interval);
    }
    s.AppendCallback([apply, rest] { apply(rest); });
    // Two values with interval 0.5 and loopInterval 1 make a cycle of 0.5 + 0.5 + 1 = 2 s.
    s.AppendInterval(loopInterval);
    s.SetLoops(-1).SetLink(link);
    return s;
}

float Wrap360(float a) {
    // fmod keeps the sign of the angle, hence the correction: -90 stays -90 and becomes 270, while
    // 450 gives 90.
    float r = std::fmod(a, 360.f);
    return r < 0 ? r + 360.f : r;
}

} // namespace

void DiscretePositionAnimator::Set(std::vector<engine::Vector3> positions, float interval, float loopInterval,
                                   bool relative) {
    _positions = std::move(positions);
    _interval = interval;
    _loopInterval = loopInterval;
    _relative = relative;
}

void DiscretePositionAnimator::Awake() { _defaultPosition = transform()->localPosition(); }

void DiscretePositionAnimator::Stop() {
    _tween.Kill();
    transform()->SetLocalPosition(_defaultPosition);
}

void DiscretePositionAnimator::Play() {
    Stop();
    // Stop has already put the object at rest, so with an empty list it simply stays there.
    if (_positions.empty()) return;
    engine::Ref<engine::Transform> t = transform();
    _tween = Steps(_positions, _defaultPosition, _relative, _interval, _loopInterval,
                   [t](engine::Vector3 p) {
                       if (t) t->SetLocalPosition(p);
                   },
                   gameObject());
}

void DiscreteRotationAnimator::Set(std::vector<engine::Vector3> angles, float interval, float loopInterval,
                                   bool relative) {
    _angles = std::move(angles);
    _interval = interval;
    _loopInterval = loopInterval;
    _relative = relative;
}

void DiscreteRotationAnimator::Awake() {
    const engine::Vector3 e = transform()->localEulerAngles();
    _defaultAngle = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

void DiscreteRotationAnimator::Stop() {
    _tween.Kill();
    transform()->SetLocalEulerAngles(_defaultAngle);
}

void DiscreteRotationAnimator::Play() {
    Stop();
    if (_angles.empty()) return;
    engine::Ref<engine::Transform> t = transform();
    _tween = Steps(_angles, _defaultAngle, _relative, _interval, _loopInterval,
                   [t](engine::Vector3 a) {
                       if (t) t->SetLocalEulerAngles(a);
                   },
                   gameObject());
}

} // namespace Korvane::Marquet
