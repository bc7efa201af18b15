#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A collider's area in world space: a circle, or a convex quad (a box, turned and scaled with its
// transform).
struct WorldShape2D {
  enum class Kind { Circle, Polygon };
  Kind kind = Kind::Circle;
  Vector2 center;
  float radius = 0;
  std::array<Vector2, 4> points{};  // polygon corners in order
  Rect bounds;

  bool Contains(Vector2 p) const;
  static bool Overlap(const WorldShape2D& a, const WorldShape2D& b);
};

// A 2D area on an object. While enabled on an active object it takes part in trigger detection
// (see TriggerSystem) and in point queries (Physics2D), and gives its object pointer events when
// a component there or on a parent handles them.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& other);

  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool on) { _isTrigger = on; }
  Vector2 offset() const { return _offset; }
  void SetOffset(Vector2 o) { _offset = o; }

  // The area now, from the current world transform.
  virtual WorldShape2D WorldShape() const = 0;
  Rect bounds() const { return WorldShape().bounds; }
  bool OverlapPoint(Vector2 world) const { return WorldShape().Contains(world); }

  // Order of registration with the trigger system (0 while not registered): what makes trigger
  // callbacks come in a fixed order.
  uint64_t registrationId() const { return _registrationId; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class TriggerSystem;
  bool _isTrigger = false;
  Vector2 _offset{};
  uint64_t _registrationId = 0;
};

}  // namespace engine
