#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::FindFor(gameObject()); }

void Graphic::Awake() {
  if (gameObject() && !rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
  if (auto* rt = rectTransform()) rt->Attach(this);
}

void Graphic::OnDisable() {
  if (auto* rt = rectTransform()) rt->Detach(this);
}

}  // namespace engine
