#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the graphics below it to its own rect, for drawing and for pointer rays alike (a list
// cell scrolled out of its viewport can neither be seen nor tapped). The mask's own graphic, if
// any, is not clipped by it.
class Mask : public Component {
 public:
  Mask() = default;
  Mask(const Mask&) = default;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
