#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class Canvas;
class Material;

// Something a canvas draws in its RectTransform's rect: base of Image and Label. A graphic with
// raycastTarget on takes pointer rays in its rect (so it also blocks what lies behind it).
class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  Color color() const { return _color; }
  virtual void SetColor(Color c) { _color = c; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  // The material as assigned, else the run's default UI material (shared by every graphic that
  // has none: copy it before changing it for one graphic alone).
  std::shared_ptr<Material> material() const;
  void SetMaterial(std::shared_ptr<Material> m) { _material = std::move(m); }
  // The assigned material, or null: what drawing reads.
  const Material* materialForDrawing() const { return _material.get(); }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas on this object or above it; null outside any canvas.
  Canvas* canvas() const;

  // Whether a point in this graphic's local space takes the ray; the rect test is done by the
  // caller. Subclasses may refine it.
  virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color = Color::white();
  bool _raycastTarget = true;
  std::shared_ptr<Material> _material;
};

}  // namespace engine
