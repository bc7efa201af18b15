/*
 * Ties a graphic to the RectTransform of its object: waking makes sure one exists, enabling
 * attaches the graphic to it and disabling detaches it again.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct DefaultUiMaterial : EngineService {
  std::shared_ptr<Material> material = std::make_shared<Material>("UI-Default");
};
}  // namespace

std::shared_ptr<Material> Graphic::material() const {
  // The fallback is fetched on each call and not stored in _material, so materialForDrawing()
  // still returns null for a graphic without its own.
  return _material ? _material : Engine::Current().Service<DefaultUiMaterial>().material;
}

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
