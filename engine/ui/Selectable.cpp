/*
 * Combines a control's own switch, its active state and its canvas groups' say.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return _interactable && isActiveAndEnabled() && CanvasGroup::InheritedInteractable(gameObject());
}

}  // namespace engine
