#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down the z axis. It shows 2 x orthographicSize world units of
// height (the default 640 makes the 1280-unit-tall design frame fill the screen) and as many of
// width as its aspect allows, centred on its position; its rotation and scale do not matter.
//
// rect() is the viewport in normalised screen coordinates (0..1, origin bottom-left). Screen points
// are pixels of the Screen with the origin at the bottom-left; viewport points are 0..1 over the
// camera's viewport. z of a returned point is the distance along the view axis (world z minus the
// camera's z).
class Camera : public Component {
 public:
  static constexpr float DefaultOrthographicSize = 640;
  static constexpr const char* MainCameraTag = "MainCamera";

  Camera() = default;
  Camera(const Camera&) = default;

  // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
  static Camera* main();

  bool orthographic() const { return true; }
  float orthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float s) { _orthographicSize = s; }
  // Width over height of the viewport in pixels, unless set explicitly.
  float aspect() const;
  void SetAspect(float a) { _aspect = a; }
  void ResetAspect() { _aspect.reset(); }

  Rect rect() const { return _rect; }
  void SetRect(Rect r) { _rect = r; }
  // The viewport in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Color backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color c) { _backgroundColor = c; }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _orthographicSize = DefaultOrthographicSize;
  std::optional<float> _aspect;
  Rect _rect{0, 0, 1, 1};
  Color _backgroundColor{0.192f, 0.302f, 0.475f, 1};
};

}  // namespace engine
