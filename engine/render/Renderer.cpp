/*
 * Holds the material and registration state that world renderers share. Enabling puts the renderer
 * into the run's registry and disabling takes it out, both through the slot stored here. Materials
 * are shared until material() is called, which clones the current one once.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
struct DefaultMaterialHolder : EngineService {
  std::shared_ptr<Material> material = std::make_shared<Material>("Sprites-Default");
};
}  // namespace

// The ownership flag and registry slot keep their defaults: the copy clones the material before
// handing out its own, and registers separately when enabled.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      _sortingLayer(other._sortingLayer),
      _sortingOrder(other._sortingOrder),
      _material(other._material) {}

Renderer::~Renderer() {
  // A slot of 0 or more means the registry still holds this pointer; with no current engine there
  // is no registry to update.
  if (_registrySlot >= 0)
    if (Engine* e = Engine::TryCurrent()) e->Service<RenderRegistry>().Remove(this, _registrySlot);
}

void Renderer::SetSortingLayerName(std::string_view name) {
  _sortingLayer = SortingLayerFromName(name).value_or(SortingLayer::Default);
}

std::shared_ptr<Material> Renderer::DefaultMaterial() { return Engine::Current().Service<DefaultMaterialHolder>().material; }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return _material ? _material : DefaultMaterial(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  _material = std::move(m);
  _ownsMaterial = false;
}

std::shared_ptr<Material> Renderer::material() {
  if (!_ownsMaterial) {
    auto copy = std::make_shared<Material>(*sharedMaterial());
    copy->SetName(copy->name() + " (Instance)");
    _material = std::move(copy);
    _ownsMaterial = true;
  }
  return _material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  _material = std::move(m);
  // Assigning null clears ownership, so the next material() call clones the default.
  _ownsMaterial = _material != nullptr;
}

void Renderer::OnEnable() { RenderRegistry::Current().Add(this, _registrySlot); }

void Renderer::OnDisable() { RenderRegistry::Current().Remove(this, _registrySlot); }

}  // namespace engine
