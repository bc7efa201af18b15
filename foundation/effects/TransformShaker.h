#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Vellicor {

// Shakes its object up and down about the height it had when created.
class TransformShaker : public CustomMonoBehaviour {
public:
    // Down, up, down, up by the radius, 0.05 s each, then back: 0.2 s in all.
    engine::TweenHandle Shake();
    void SetRadius(float radius) { _radius = radius; }

protected:
    void Awake() override { _defaultPosition = transform()->localPosition(); }

private:
    float _radius = 30;
    engine::Vector3 _defaultPosition;
};

} // namespace Korvane::Vellicor
