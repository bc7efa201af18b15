#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Sprite;
class Object;
struct ParsedText;
struct TextLayoutResult;

// One thing to draw. Positions are screen pixels with the origin at the top-left corner and y
// down (what a window's pixels use); the builder has already applied every transform, so a front
// end only fills what it is given, in list order.
struct DrawCommand {
  enum class Kind : uint8_t {
    // A quad: corners[] with uvs[]; textured by `sprite`, or a solid colour without one.
    Quad,
    // A triangle list: DrawList::vertices[firstVertex, firstVertex + vertexCount), each vertex
    // with its own position, uv and colour (times `color`); radial fills use it.
    Triangles,
    // A label's laid-out text; see the text fields.
    Text,
  };

  Kind kind = Kind::Quad;
  // The picture; null draws a solid colour. Owned by the component that made the command, which
  // lives at least until the list is rebuilt.
  const Sprite* sprite = nullptr;
  // Top-left, top-right, bottom-right, bottom-left of the picture as placed (a flipped picture has
  // its uvs swapped, so the corners are always in screen order of the source image's corners).
  Vector2 corners[4];
  // Texture coordinates of the corners: (0, 0) is the image's top-left, (1, 1) its bottom-right.
  // Outside 0..1 the image repeats (a scrolled texture).
  Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Tint with every alpha already multiplied in (canvas groups, graphic colour, material colour).
  Color color = Color::white();
  // Only the picture's shape counts (its alpha), filled with `color`: a colour patch seen through
  // a sprite mask.
  bool silhouette = false;
  // Added onto what is below instead of laid over it (a glow or a shine): the picture's colour
  // times `color`'s alpha, kept to the picture's shape.
  bool additive = false;
  // Clip rectangle in screen pixels (masks), when `clipped`.
  bool clipped = false;
  Rect clip;

  // Screen pixels per pixel of the picture, where the quad alone does not tell (nine-slice pieces
  // keep their borders' pixel size however far the middle stretches); 0: taken from the quad.
  float rasterScale = 0;

  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;

  // ---- text ----
  const ParsedText* text = nullptr;
  const TextLayoutResult* layout = nullptr;
  // Maps the label's local space (y up) to screen pixels; the layout is in that space.
  Affine2D textToScreen;
  // Screen pixels per local unit along the text's lines: what the glyphs are rasterised at.
  float textScale = 1;
  // The label's own colour (alpha not included; it is in `color`): runs without a <color> use it.
  Color textColor = Color::white();
  // Characters shown (the typewriter); every character when negative.
  int visibleCharacters = -1;
  // Which runs the command draws. A label with <shake> runs has one Steady command, then one
  // Shaking command per shaking character (firstCharacter, visibleCharacters = firstCharacter +
  // 1), each moved on its own by its textToScreen.
  enum class TextPart : uint8_t { All, Steady, Shaking };
  TextPart textPart = TextPart::All;
  // The first character drawn.
  int firstCharacter = 0;

  // What made the command (a renderer, graphic or particle system), for tests and diagnostics.
  const Object* source = nullptr;
};

}  // namespace engine
