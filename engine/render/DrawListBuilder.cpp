/*
 * Turns the scene into a back-to-front list of draw commands in screen pixels. Build clears the
 * list, paints the main camera's background, gathers and sorts the world renderers, rebuilds the
 * canvases, then merges both streams. Renderers append their own commands, while UI graphics are
 * expanded here into text, triangles, nine-slice pieces or a quad with its outline and light.
 * Steps that restyle or clip note the list's length before appending, so they reach only the
 * commands added since. World and canvas space have y up and the screen has y down, so the
 * mappings flip y.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawMath.h"
#include "engine/render/Material.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/Outline.h"
#include "engine/render/MaterialLooks.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that do not meet give a size of 0, not a negative one, so the clip simply hides
  // everything.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// An axis-aligned world rect mapped to the screen (the mappings only scale and move).
Rect MapBox(const Affine2D& m, const Rect& r) {
  const Vector3 a = m.MultiplyPoint({r.xMin(), r.yMin()}), b = m.MultiplyPoint({r.xMax(), r.yMax()});
  // The mapping flips y, so the lower world corner lands further down the screen; taking the
  // minimum and the absolute difference keeps the size positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// UI meshes put (0, 0) at the picture's bottom-left; draw commands at its top-left.
Vector2 FlipV(Vector2 uv) { return {uv.x, 1 - uv.y}; }

bool HasSprites(const ParsedText& text) {
  for (const TextRun& r : text.runs)
    if (r.kind == TextRun::Kind::Sprite) return true;
  return false;
}

// Where a shaking character is pushed, in the label's local units: a new place twenty times a
// second, different for every character, up to a twentieth of its font size either way.
Vector2 ShakeOffset(int character, double time, float fontSize) {
  // Time is cut to whole steps of 1/20 second, so the result holds still between steps: 1.27 s and
  // 1.29 s both give step 25. It depends on nothing but step, character and font size, and needs
  // no stored state.
  uint32_t h = static_cast<uint32_t>(static_cast<int64_t>(time * 20)) * 0x9E3779B1u ^ static_cast<uint32_t>(character) * 0x85EBCA77u;
  auto next = [&h] {
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // The low 16 bits, 0..65535, become -1..1. With font size 40 the amplitude is 2, so a
    // character moves at most 2 units each way.
    return static_cast<float>(h & 0xffff) / 32767.5f - 1.f;
  };
  const float amplitude = 0.05f * fontSize;
  const float x = next();
  return {x * amplitude, next() * amplitude};
}

// The move is applied before m, so it is in local units and gets scaled and turned with the label.
Affine2D Shifted(const Affine2D& m, Vector2 local) {
  return m * Affine2D{1, 0, 0, 1, local.x, local.y, 0};
}
}  // namespace

// Scales world units to pixels about the eye and puts the eye at the viewport's centre. On a 720 x
// 1280 screen with a full viewport, size 640 and the eye at the origin, both scales are 1, tx is
// 360 and ty is 640, so world (100, 200) lands at (460, 440). A zero extent gives scale 0 instead
// of a division by zero.
Affine2D DrawListBuilder::WorldToScreen(const Camera& camera, int screenHeight) {
  const Rect p = camera.pixelRect();
  const float halfH = camera.orthographicSize();
  const float halfW = halfH * camera.aspect();
  const Vector3 eye = camera.transform()->position();
  const float kx = halfW != 0 ? p.width / (2 * halfW) : 0;
  const float ky = halfH != 0 ? p.height / (2 * halfH) : 0;
  Affine2D m;
  m.a = kx;
  m.b = 0;
  m.c = 0;
  m.d = -ky;
  m.tx = p.x + p.width / 2 - eye.x * kx;
  m.ty = static_cast<float>(screenHeight) - (p.y + p.height / 2) + eye.y * ky;
  return m;
}

// The returned list is a member that the next Build clears and refills, so use it before building
// again. Without a camera no world renderers are collected, but canvases are still drawn.
const DrawList& DrawListBuilder::Build() {
  _list.Clear();
  _list.width = Screen::width();
  _list.height = Screen::height();
  _list.clearColor = Color::black();

  Camera* camera = Camera::main();
  _world.clear();
  // Dropped for each build; DrawElement takes it again from the first graphic that needs it.
  _defaultUiMaterial.reset();
  if (camera) {
    DrawBackground(*camera);
    PrepareWorld();
    _worldToScreen = WorldToScreen(*camera, _list.height);
    const Rect p = camera->pixelRect();
    // Clipping is needed only when the viewport leaves part of the screen uncovered; otherwise the
    // commands stay unclipped.
    _clipWorld = p.x > 0 || p.y > 0 || p.xMax() < static_cast<float>(_list.width) || p.yMax() < static_cast<float>(_list.height);
    _worldClip = ViewportClip(*camera);
    _defaultMaterial = Renderer::DefaultMaterial();
  }
  static const std::vector<CanvasBatch> noBatches;
  CanvasSystem* canvases = Engine::Current().TryService<CanvasSystem>();
  // Batches index into the canvas system's elements, so the rebuild has to come before either is
  // read.
  if (canvases && !canvases->canvases().empty()) canvases->Rebuild();
  const std::vector<CanvasBatch>& batches = canvases && !canvases->canvases().empty() ? canvases->batches() : noBatches;

  // World renderers and camera canvases merge by (layer, order); overlay canvases follow.
  size_t i = 0, j = 0;
  while (i < _world.size() || j < batches.size()) {
    // An overlay batch at the head of the queue leaves this true, so the remaining world items are
    // drawn before it.
    bool takeWorld = i < _world.size();
    if (takeWorld && j < batches.size() && !batches[j].overlay) {
      const WorldItem& w = _world[i];
      const CanvasBatch& b = batches[j];
      // On equal layer and order the world item goes first and the canvas covers it. A renderer at
      // order 5 is drawn before a batch at order 5 but after one at order 4 in the same layer.
      takeWorld = w.layer != b.sortingLayer ? w.layer < b.sortingLayer : w.order <= b.sortingOrder;
    }
    if (takeWorld) DrawWorldItem(_world[i++]);
    else DrawBatch(batches[j++]);
  }
  return _list;
}

Rect DrawListBuilder::ViewportClip(const Camera& camera) const {
  const Rect p = camera.pixelRect();
  // pixelRect counts from the bottom and clips from the top: on a 1280-pixel screen a viewport
  // whose yMax is 1000 starts at 280.
  return {p.x, static_cast<float>(_list.height) - p.yMax(), p.width, p.height};
}

// Narrows each command from `first` to the end of the list. A clip already there is intersected,
// not replaced, so an inner mask survives the viewport's clip.
void DrawListBuilder::ClipFrom(size_t first, const Rect& clip) {
  for (size_t k = first; k < _list.commands.size(); ++k) {
    DrawCommand& c = _list.commands[k];
    c.clip = c.clipped ? Intersect(c.clip, clip) : clip;
    c.clipped = true;
  }
}

void DrawListBuilder::DrawBackground(const Camera& camera) {
  const float w = static_cast<float>(_list.width), h = static_cast<float>(_list.height);
  const Rect p = camera.pixelRect();
  // A viewport covering the whole screen needs no quad, just another clear colour. A smaller one
  // keeps the black clear colour for the bars and gets a quad of its own.
  if (p.x <= 0 && p.y <= 0 && p.xMax() >= w && p.yMax() >= h) {
    _list.clearColor = camera.backgroundColor();
    return;
  }
  const Rect v = ViewportClip(camera);
  DrawCommand bg;
  bg.corners[0] = {v.x, v.y};
  bg.corners[1] = {v.xMax(), v.y};
  bg.corners[2] = {v.xMax(), v.yMax()};
  bg.corners[3] = {v.x, v.yMax()};
  bg.color = camera.backgroundColor();
  bg.source = &camera;
  _list.commands.push_back(bg);
}

void DrawListBuilder::PrepareWorld() {
  for (Renderer* r : RenderRegistry::Current().renderers()) {
    if (!r->isActiveAndEnabled()) continue;
    _world.push_back({r, r->gameObject(), static_cast<int>(r->sortingLayer()), r->sortingOrder(), 0});
  }
  if (_world.empty()) return;
  // Must run before the sort below: it fills in `hierarchy`, which breaks ties, and leaves _world
  // sorted by object address.
  AssignHierarchy();
  std::sort(_world.begin(), _world.end(), [](const WorldItem& x, const WorldItem& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    return x.hierarchy < y.hierarchy;
  });
}

void DrawListBuilder::DrawWorldItem(const WorldItem& item) {
  const Material* m = item.renderer->materialForDrawing();
  const size_t first = _list.commands.size();
  // A renderer without a material of its own draws with the default one, and MaterialLooks is then
  // skipped.
  item.renderer->AppendDrawCommands(_list, _worldToScreen, m ? *m : *_defaultMaterial);
  if (m) MaterialLooks::Apply(_list, first, *m, Time::time());
  if (_clipWorld) ClipFrom(first, _worldClip);
}

// Numbers the world renderers in hierarchy order: roots by scene, then by their place in it, then
// depth-first. Only the trees holding renderers are walked.
void DrawListBuilder::AssignHierarchy() {
  // Sorting by address puts the renderers of one object side by side and lets Visit find them by
  // binary search.
  std::sort(_world.begin(), _world.end(), [](const WorldItem& x, const WorldItem& y) { return x.object < y.object; });
  _roots.clear();
  const GameObject* lastRoot = nullptr;
  for (const WorldItem& item : _world) {
    GameObject* root = item.object->root();
    // A cheap filter for neighbouring repeats; the same root can still turn up again later, so the
    // sort and unique below remove the rest.
    if (root == lastRoot) continue;
    lastRoot = root;
    _roots.push_back({0, 0, root});
  }
  std::sort(_roots.begin(), _roots.end(), [](const RootItem& x, const RootItem& y) { return x.root < y.root; });
  _roots.erase(std::unique(_roots.begin(), _roots.end(),
                           [](const RootItem& x, const RootItem& y) { return x.root == y.root; }),
               _roots.end());
  for (RootItem& r : _roots) {
    Scene* s = r.root->scene();
    r.scene = s ? s->handle() : 0;
    r.sibling = r.root->GetSiblingIndex();
  }
  std::sort(_roots.begin(), _roots.end(), [](const RootItem& x, const RootItem& y) {
    return x.scene != y.scene ? x.scene < y.scene : x.sibling < y.sibling;
  });
  uint32_t counter = 0;
  // One counter runs through all roots, so numbers from a later root are higher than those from an
  // earlier one.
  for (const RootItem& r : _roots) Visit(r.root, counter);
}

void DrawListBuilder::Visit(const GameObject* go, uint32_t& counter) {
  // An inactive object hides its whole subtree, and PrepareWorld has already left out renderers
  // that are not active, so none of them lacks a number here.
  if (!go->activeInHierarchy()) return;
  // The first entry for this object, if it has one; _world must still be in address order.
  auto it = std::lower_bound(_world.begin(), _world.end(), go,
                             [](const WorldItem& item, const GameObject* g) { return item.object < g; });
  if (it != _world.end() && it->object == go) {
    // Several renderers on one object draw in component order.
    for (const auto& c : go->components())
      for (auto r = it; r != _world.end() && r->object == go; ++r)
        if (r->renderer == c.get()) r->hierarchy = counter++;
  }
  for (const auto& child : go->children()) Visit(child.get(), counter);
}

void DrawListBuilder::DrawBatch(const CanvasBatch& batch) {
  if (batch.begin == batch.end || !batch.rootCanvas) return;
  const std::vector<CanvasElement>& elements = CanvasSystem::Current().elements();
  // Overlay canvases live in screen pixels (y up); the others are seen through their camera.
  Camera* camera = batch.overlay ? nullptr : batch.rootCanvas->eventCamera();
  // Canvas y counts up from the bottom of the screen, so y becomes height - y. This mapping also
  // serves a canvas that is not an overlay but has no event camera.
  Affine2D toScreen{1, 0, 0, -1, 0, static_cast<float>(_list.height), 0};
  if (camera) toScreen = WorldToScreen(*camera, _list.height);
  const size_t first = _list.commands.size();
  for (size_t k = batch.begin; k < batch.end && k < elements.size(); ++k) {
    // Marks where this element starts, so its material's look does not touch its neighbours;
    // `first` marks the whole batch for the viewport clip.
    const size_t own = _list.commands.size();
    DrawElement(elements[k], toScreen);
    const Graphic* g = elements[k].graphic;
    if (g && _list.commands.size() > own)
      if (const Material* m = g->materialForDrawing()) MaterialLooks::Apply(_list, own, *m, Time::time());
  }
  if (camera) {
    const Rect p = camera->pixelRect();
    if (p.x > 0 || p.y > 0 || p.xMax() < static_cast<float>(_list.width) || p.yMax() < static_cast<float>(_list.height))
      ClipFrom(first, ViewportClip(*camera));
  }
}

// Works out colour and transform once, then emits commands by the kind of graphic. Anything that
// ends up fully transparent, empty or, for a plain quad, off screen adds nothing.
void DrawListBuilder::DrawElement(const CanvasElement& e, const Affine2D& toScreen) {
  const Graphic* g = e.graphic;
  if (!g || !g->isActiveAndEnabled()) return;
  // The material tints and scrolls the picture, as it does for world sprites.
  const Material* material = g->materialForDrawing();
  if (!material) {
    if (!_defaultUiMaterial) _defaultUiMaterial = g->material();
    material = _defaultUiMaterial.get();
  }
  const Color tint = material ? material->color() : Color::white();
  const Vector2 offset = material ? material->mainTextureOffset() : Vector2::zero();
  // The offset counts v upwards while command uvs count it downwards, hence the sign: an offset of
  // (0.1, 0.25) shifts them by (0.1, -0.25).
  const Vector2 uvShift{offset.x, -offset.y};
  Color color = g->color() * tint;
  // Graphic, material and canvas group alpha multiply: 0.5 with an opaque material in a group at
  // 0.5 gives 0.25.
  color.a *= e.alpha;
  if (color.a <= 0) return;
  const Affine2D m = toScreen * e.localToWorld;
  const size_t first = _list.commands.size();
  const float w = static_cast<float>(_list.width), h = static_cast<float>(_list.height);

  if (const auto* label = dynamic_cast<const Label*>(g)) {
    const TextLayoutResult& layout = label->layout();
    if (layout.lines.empty() || label->visibleCharacterCount() <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = &label->parsedText();
    c.layout = &layout;
    c.textToScreen = m;
    // The length of the mapped x axis, which stays right when the label is turned.
    c.textScale = std::sqrt(m.a * m.a + m.b * m.b);
    c.textColor = label->color() * tint;
    // White, because the tint is already in textColor and would count twice here; only the alpha
    // goes along.
    c.color = Color(1, 1, 1, color.a);
    c.visibleCharacters = label->visibleCharacterCount();
    c.source = g;
    const bool shakes = label->shakes();
    if (shakes) c.textPart = DrawCommand::TextPart::Steady;
    _list.commands.push_back(c);
    // The local c is passed on, not the entry in the list: appending the parts may move the list's
    // storage.
    if (shakes || HasSprites(*c.text)) DrawLabelParts(*label, c);
  } else if (const auto* image = dynamic_cast<const Image*>(g)) {
    const Sprite* sprite = image->sprite().get();
    const Rect r = image->GetDrawingRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Vector4 b = sprite ? sprite->border() : Vector4{};
    // A sliced image whose sprite has no borders has nothing to keep fixed and falls through to
    // the plain quad.
    const bool sliced = image->type() == Image::Type::Sliced && sprite && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0);
    if (image->type() == Image::Type::Filled) {
      image->BuildMesh(_mesh);
      const std::vector<UiVertex>& mesh = _mesh;
      if (mesh.size() < 3) return;
      DrawCommand c;
      c.kind = DrawCommand::Kind::Triangles;
      c.sprite = sprite;
      // The larger of the two axis scales wins, so neither direction is rasterised too coarsely: a
      // 100 x 100 picture in a 200 x 100 rect at canvas scale 1.5 gives max(3, 1.5) = 3.
      if (sprite && sprite->width() > 0 && sprite->height() > 0)
        c.rasterScale = std::max(r.width * std::sqrt(m.a * m.a + m.b * m.b) / static_cast<float>(sprite->width()),
                                 r.height * std::sqrt(m.c * m.c + m.d * m.d) / static_cast<float>(sprite->height()));
      c.color = color;
      // Taken before the vertices are appended, since the command refers to them by index into the
      // shared array.
      c.firstVertex = static_cast<uint32_t>(_list.vertices.size());
      c.vertexCount = static_cast<uint32_t>(mesh.size());
      c.source = g;
      for (const UiVertex& v : mesh) {
        const Vector3 p = m.MultiplyPoint(v.position);
        _list.vertices.push_back({{p.x, p.y}, FlipV(v.uv) + uvShift, Color::white()});
      }
      _list.commands.push_back(c);
    } else if (sliced) {
      // Nine pieces: the corners keep their pixel size, the edges and middle stretch. Borders
      // wider than the rect shrink together so the corners still meet.
      const float sw = static_cast<float>(std::max(1, sprite->width())), sh = static_cast<float>(std::max(1, sprite->height()));
      // Borders of 30 and 30 in a rect 40 wide give a factor of 2/3, so each shrinks to 20 and the
      // middle column has no width left.
      const float kx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.f;
      const float ky = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.f;
      const float xs[4] = {r.xMin(), r.xMin() + b.x * kx, r.xMax() - b.z * kx, r.xMax()};
      const float ys[4] = {r.yMin(), r.yMin() + b.y * ky, r.yMax() - b.w * ky, r.yMax()};
      // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole artwork:
      // a border of 30 in a picture 100 wide cuts at 0.3.
      const float us[4] = {0, b.x / sw, 1 - b.z / sw, 1};
      const float vs[4] = {0, b.y / sh, 1 - b.w / sh, 1};
      const float pixelScale = std::sqrt(m.a * m.a + m.b * m.b);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
          // Skips pieces without area, such as the column of a missing border or a middle squeezed
          // away.
          if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
          DrawCommand c;
          drawmath::MapRect(m, {xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]}, c.corners);
          // ys and vs run upwards, so the top of a piece is at y + 1; the uvs follow the corner
          // order top-left, top-right, bottom-right, bottom-left.
          c.uvs[0] = FlipV({us[x], vs[y + 1]}) + uvShift;
          c.uvs[1] = FlipV({us[x + 1], vs[y + 1]}) + uvShift;
          c.uvs[2] = FlipV({us[x + 1], vs[y]}) + uvShift;
          c.uvs[3] = FlipV({us[x], vs[y]}) + uvShift;
          c.sprite = sprite;
          c.color = color;
          c.rasterScale = pixelScale;
          c.source = g;
          _list.commands.push_back(c);
        }
    } else {
      DrawCommand c;
      drawmath::MapRect(m, r, c.corners);
      if (drawmath::OffScreen(c.corners, w, h)) return;
      if (sprite) drawmath::ScrolledUvs(offset, c.uvs);
      c.sprite = sprite;
      c.color = color;
      c.source = g;
      // Order matters in a back-to-front list: the outline goes under the picture and the light
      // over it.
      if (sprite) AppendOutline(*image, m, r, c);
      _list.commands.push_back(c);
      if (sprite) AppendLight(*image, material, m, r, c);
    }
  }
  // The clip rect is mapped with toScreen, not m, because it is in canvas space and not in the
  // element's own. Everything the element added is cut, outline and light included.
  if (e.clipped) ClipFrom(first, MapBox(toScreen, e.clipRect));
}

namespace {

// The shine's band across the picture, as a share of its width, and how strongly it lights it.
constexpr float ShineBand = 0.22f;
constexpr float ShineStrength = 0.7f;

bool On(const Component* c) { return c && c->enabled(); }

}  // namespace

// Lays four silhouettes of the picture beneath it, moved by the outline's distance to the right,
// left, up and down. The move is made in local units before m, so the outline scales with the
// image, and its alpha follows the picture's so that both fade together.
void DrawListBuilder::AppendOutline(const Image& image, const Affine2D& m, const Rect& r, const DrawCommand& picture) {
  const auto* outline = image.gameObject()->GetComponent<Outline>();
  if (!On(outline)) return;
  const float d = outline->distance();
  Color glow = outline->effectColor();
  glow.a *= picture.color.a;
  if (glow.a <= 0) return;
  const Vector2 offsets[4] = {{d, 0}, {-d, 0}, {0, d}, {0, -d}};
  for (const Vector2& o : offsets) {
    DrawCommand c = picture;
    drawmath::MapRect(m, {r.x + o.x, r.y + o.y, r.width, r.height}, c.corners);
    c.silhouette = true;
    c.color = glow;
    _list.commands.push_back(c);
  }
}

// Adds up to two additive layers over the picture: a shine band when the material has that
// property, and a flat colour when an enabled ColorEffect sits on the object. Both scale with the
// picture's alpha, and a layer with no alpha is left out.
void DrawListBuilder::AppendLight(const Image& image, const Material* material, const Affine2D& m, const Rect& r,
                                  const DrawCommand& picture) {
  auto add = [&](const DrawCommand& base, Color light) {
    if (light.a <= 0) return;
    DrawCommand c = base;
    c.additive = true;
    c.color = light;
    _list.commands.push_back(c);
  };
  const float alpha = picture.color.a;
  static const int shine = Material::PropertyToID("_ShineLocation");
  if (material && material->HasProperty(shine)) {
    // The band sweeps in from the left edge and out past the right one as the value runs 0 to 1.
    const float centre = -ShineBand + std::clamp(material->GetFloat(shine), 0.f, 1.f) * (1 + 2 * ShineBand);
    // Cuts the band to the picture. At value 0.5 the centre is 0.5 and the band covers 0.39 to
    // 0.61; at 0 the centre is -0.22 and at 1 it is 1.22, so u1 is not above u0 and nothing is
    // drawn.
    const float u0 = std::max(0.f, centre - ShineBand / 2), u1 = std::min(1.f, centre + ShineBand / 2);
    if (u1 > u0) {
      DrawCommand band = picture;
      drawmath::MapRect(m, {r.x + r.width * u0, r.y, r.width * (u1 - u0), r.height}, band.corners);
      const float v0 = picture.uvs[0].y, v1 = picture.uvs[3].y;
      // Interpolates between the picture's own uvs rather than using u0 and u1 directly, so the
      // band stays aligned with a scrolled texture.
      const float a0 = picture.uvs[0].x + (picture.uvs[1].x - picture.uvs[0].x) * u0;
      const float a1 = picture.uvs[0].x + (picture.uvs[1].x - picture.uvs[0].x) * u1;
      band.uvs[0] = {a0, v0};
      band.uvs[1] = {a1, v0};
      band.uvs[2] = {a1, v1};
      band.uvs[3] = {a0, v1};
      add(band, Color(1, 1, 1, ShineStrength * alpha));
    }
  }
  const auto* effect = image.gameObject()->GetComponent<ColorEffect>();
  if (On(effect)) {
    Color light = effect->color();
    light.a *= alpha;
    add(picture, light);
  }
}

// A label's inline pictures, and its shaking characters one command each, after its steady text.
void DrawListBuilder::DrawLabelParts(const Label& label, const DrawCommand& text) {
  const ParsedText& parsed = *text.text;
  const int end = text.visibleCharacters;
  // Unscaled time keeps the shaking independent of the game's time scale.
  const double time = Engine::Current().unscaledTime();
  for (const TextLine& line : text.layout->lines) {
    for (const TextSegment& seg : line.segments) {
      // Characters from `end` on are not shown yet, so a segment starting there adds nothing.
      if (seg.ellipsis || seg.firstCharacter >= end) continue;
      const TextRun& run = parsed.runs[static_cast<std::size_t>(seg.run)];
      if (run.kind == TextRun::Kind::Sprite) {
        const Sprite* sprite = label.InlineSprite(seg.run);
        // A square of the font size standing on the line as capitals do, the picture fitted in it.
        const float size = run.fontSize;
        const float sw = sprite && sprite->width() > 0 ? static_cast<float>(sprite->width()) : 1.f;
        const float sh = sprite && sprite->height() > 0 ? static_cast<float>(sprite->height()) : 1.f;
        // Fits the longer side to the font size and keeps the proportions: a 64 x 32 picture at
        // size 32 gets k = 0.5 and is drawn 32 x 16, centred in its square.
        const float k = size / std::max(sw, sh);
        Vector2 centre{seg.x + size / 2, line.baseline + 0.3f * size};
        if (run.shake) centre = centre + ShakeOffset(seg.firstCharacter, time, size);
        DrawCommand c;
        drawmath::MapRect(text.textToScreen, {centre.x - sw * k / 2, centre.y - sh * k / 2, sw * k, sh * k}, c.corners);
        c.sprite = sprite;
        c.color = text.color;
        c.source = text.source;
        _list.commands.push_back(c);
        continue;
      }
      if (!run.shake) continue;
      // Stops inside a segment that is partly shown: starting at character 10 with 6 characters
      // and end 13, it draws 10, 11 and 12.
      const int last = std::min(end, seg.firstCharacter + seg.characterCount);
      std::size_t i = seg.byteBegin;
      for (int n = seg.firstCharacter; n < last && i < seg.byteEnd; ++n) {
        // Next moves i past the character, so blanks are decoded before being skipped; otherwise n
        // and the byte position would drift apart.
        const char32_t cp = utf8::Next(run.text, i);
        if (cp == ' ' || cp == '\t' || cp == 0x3000) continue;  // nothing to see
        DrawCommand c = text;
        c.textPart = DrawCommand::TextPart::Shaking;
        c.firstCharacter = n;
        c.visibleCharacters = n + 1;
        // The whole layout is shifted, but the command shows just character n, so that one alone
        // appears to move.
        c.textToScreen = Shifted(text.textToScreen, ShakeOffset(n, time, run.fontSize));
        _list.commands.push_back(c);
      }
    }
  }
}

}  // namespace engine
