#pragma once
#include "engine/core/Component.h"

namespace engine {

// A control that can be switched off (Slider, InputField): it reacts only while it is
// interactable itself and every canvas group above it allows interaction.
class Selectable : public Component {
 public:
  Selectable() = default;
  Selectable(const Selectable&) = default;

  bool interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool IsInteractable() const;

 private:
  bool _interactable = true;
};

}  // namespace engine
