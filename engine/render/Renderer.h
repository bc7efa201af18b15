#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class RenderRegistry;
struct DrawList;

// What world renderers (sprites, particles) share: where they sort and which material they use.
//
// sharedMaterial() is the material as assigned (the run's default material until one is set),
// shared with every renderer that uses it. material() gives this renderer its own copy on first
// access and returns that copy from then on; a copy made by Instantiate shares the original's
// material until it asks for its own.
class Renderer : public Component {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);
  ~Renderer() override;

  SortingLayer sortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  std::string_view sortingLayerName() const { return SortingLayerName(_sortingLayer); }
  // An unknown name falls back to Default.
  void SetSortingLayerName(std::string_view name);
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  std::shared_ptr<Material> material();
  // Assigns `m` as this renderer's own material: material() returns it without copying.
  void SetMaterial(std::shared_ptr<Material> m);

  // The material if one is set, else null (no default lookup): what drawing reads.
  const Material* materialForDrawing() const { return _material.get(); }

  // The run's default material, used by renderers that were given none.
  static std::shared_ptr<Material> DefaultMaterial();

  // Appends this renderer's quads. `worldToScreen` maps world units to screen pixels (origin
  // top-left, y down); `material` is what sharedMaterial() returns. Quads wholly off the
  // width x height screen may be left out.
  virtual void AppendDrawCommands(DrawList& list, const Affine2D& worldToScreen, const Material& material) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
  int _registrySlot = -1;
};

}  // namespace engine
