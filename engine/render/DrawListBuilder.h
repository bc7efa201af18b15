#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"

namespace engine {

class Camera;
class GameObject;
class Label;
class Renderer;
class Material;
struct CanvasBatch;
struct CanvasElement;

// Turns the loaded scenes into a frame's draw list:
//  1. the clear colour (black) and the main camera's background over its viewport;
//  2. world renderers through the main camera, by sorting layer, then sorting order, then
//     hierarchy order (scene load order, then depth-first through each scene's objects), clipped
//     to the camera's viewport;
//  3. canvases, as the canvas pass orders them (by sorting layer and order, then hierarchy), each
//     drawn depth-first with canvas-group alpha, graphic colour and masks resolved. A canvas seen
//     through a camera sorts among the world renderers by its layer and order (world renderers
//     first on a tie), so a "PopUp" sprite shows above a "UI" canvas; overlay canvases (no
//     camera) come last, above everything.
// The builder keeps its storage between frames, so a steady scene builds without allocating (the
// canvas pass it runs has storage of its own).
class DrawListBuilder {
 public:
  DrawListBuilder() = default;
  DrawListBuilder(const DrawListBuilder&) = delete;
  DrawListBuilder& operator=(const DrawListBuilder&) = delete;

  // Builds from the current engine; the list stays valid until the next Build.
  const DrawList& Build();
  const DrawList& list() const { return _list; }

  // The mapping from world units to screen pixels (origin top-left, y down) through a camera.
  static Affine2D WorldToScreen(const Camera& camera, int screenHeight);

 private:
  struct WorldItem {
    Renderer* renderer;
    const GameObject* object;
    int layer;
    int order;
    uint32_t hierarchy;
  };
  struct RootItem {
    int scene;
    int sibling;
    GameObject* root;
  };

  void PrepareWorld();
  void AssignHierarchy();
  void Visit(const GameObject* go, uint32_t& counter);
  void DrawBackground(const Camera& camera);
  void DrawWorldItem(const WorldItem& item);
  void DrawBatch(const CanvasBatch& batch);
  void DrawElement(const CanvasElement& e, const Affine2D& toScreen);
  void DrawLabelParts(const Label& label, const DrawCommand& text);
  // A simple image's glow (an Outline on its object), drawn behind it.
  void AppendOutline(const Image& image, const Affine2D& m, const Rect& r, const DrawCommand& picture);
  // Light added onto a simple image: its material's "_ShineLocation" (a narrow band across it;
  // "_Brightness" is one of the MaterialLooks) and a ColorEffect on its object.
  void AppendLight(const Image& image, const Material* material, const Affine2D& m, const Rect& r,
                   const DrawCommand& picture);
  // Clips the commands from `first` on to a screen rect (top-left origin), within any clip they have.
  void ClipFrom(size_t first, const Rect& clip);
  Rect ViewportClip(const Camera& camera) const;

  DrawList _list;
  std::vector<WorldItem> _world;
  std::vector<RootItem> _roots;
  std::vector<UiVertex> _mesh;
  // Per build: the main camera's mapping and clip, and the default materials.
  Affine2D _worldToScreen;
  bool _clipWorld = false;
  Rect _worldClip;
  std::shared_ptr<Material> _defaultMaterial;
  std::shared_ptr<Material> _defaultUiMaterial;
};

}  // namespace engine
