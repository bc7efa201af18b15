#pragma once

#include "engine/core/Component.h"

namespace Korvane::Scripts::Utility {

// Keeps the whole 720-unit width of the design frame on screen: a narrower screen shows more
// height, a wider one gets bars at both sides. Sits on a scene's camera.
class CameraAspectController : public engine::Component {
public:
    static constexpr float TargetAspect = 0.5625f;
    static constexpr float BaseCameraSize = 640.0f;
    static constexpr float BaseWidth = 720.0f;
    static constexpr float BaseHeight = 1280.0f;
    static constexpr float MaxWidth = 960.0f;
    static constexpr float MaxHeight = 1600.0f;
    static constexpr float MinAspect = 0.45f;
    static constexpr float MaxAspect = 0.75f;

    CameraAspectController() = default;
    CameraAspectController(const CameraAspectController&) = default;

protected:
    void Start() override;
    void Update() override;

private:
    void Fit();

    float _lastScreenWidth = 0.0f;
    float _lastScreenHeight = 0.0f;
};

} // namespace Korvane::Scripts::Utility
