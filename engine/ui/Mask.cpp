/*
 * Awake puts a RectTransform on an object that lacks one; the mask is attached to it only from
 * OnEnable until OnDisable.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Mask::Awake() {
  if (gameObject() && !RectTransform::Of(gameObject())) gameObject()->AddComponent<RectTransform>();
}

void Mask::OnEnable() {
  if (auto* rt = RectTransform::Of(gameObject())) rt->Attach(this);
}

void Mask::OnDisable() {
  if (auto* rt = RectTransform::Of(gameObject())) rt->Detach(this);
}

}  // namespace engine
