/*
 * Fits the scene camera to the screen's shape at start, and again when an update finds the width
 * or height changed from the size last fitted.
 */
#include "foundation/CameraAspectController.h"

#include "engine/core/CsMath.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Korvane::Scripts::Utility {

void CameraAspectController::Start() { Fit(); }

void CameraAspectController::Update() {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    if (engine::CsMath::Approximately(width, _lastScreenWidth) && engine::CsMath::Approximately(height, _lastScreenHeight)) return;
    Fit();
}

void CameraAspectController::Fit() {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    if (auto* camera = GetComponent<engine::Camera>(); camera && height > 0.0f) {
        const float aspect = width / height;
        if (aspect < TargetAspect) {
            camera->SetRect(engine::Rect{0.0f, 0.0f, 1.0f, 1.0f});
            // The size is half the visible height, so an aspect of 0.45 gives 800, and 1600 high
            // times 0.45 is still 720 wide.
            camera->SetOrthographicSize(BaseCameraSize * TargetAspect / aspect);
        } else {
            // At an aspect of 0.75 the column is 0.75 of the screen wide and starts at 0.125,
            // which centres it.
            const float columnWidth = TargetAspect / aspect;
            camera->SetRect(engine::Rect{(1.0f - columnWidth) / 2.0f, 0.0f, columnWidth, 1.0f});
            camera->SetOrthographicSize(BaseCameraSize);
        }
    }
    _lastScreenWidth = width;
    _lastScreenHeight = height;
}

} // namespace Korvane::Scripts::Utility
