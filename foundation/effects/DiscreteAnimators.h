#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Marquet {

// Jumps its object through a list of local positions, `interval` apart, back to its resting place
// for `loopInterval`, for ever; starts over each time the object is enabled.
class DiscretePositionAnimator : public CustomMonoBehaviour {
public:
    void Play();
    void Stop();
    void Set(std::vector<engine::Vector3> positions, float interval = 0.5f, float loopInterval = 1,
             bool relative = false);

protected:
    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDestroy() override { _tween.Kill(); }

private:
    std::vector<engine::Vector3> _positions;
    float _interval = 0.5f;
    float _loopInterval = 1;
    bool _relative = false;
    engine::Vector3 _defaultPosition;
    engine::Sequence _tween;
};

// The same with local Euler angles in degrees.
class DiscreteRotationAnimator : public CustomMonoBehaviour {
public:
    void Play();
    void Stop();
    void Set(std::vector<engine::Vector3> angles, float interval = 0.5f, float loopInterval = 1,
             bool relative = false);

protected:
    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDestroy() override { _tween.Kill(); }

private:
    std::vector<engine::Vector3> _angles;
    float _interval = 0.5f;
    float _loopInterval = 1;
    bool _relative = false;
    engine::Vector3 _defaultAngle;
    engine::Sequence _tween;
};

} // namespace Korvane::Marquet
