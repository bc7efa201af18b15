/*
 * Draws text straight to the renderer, one glyph at a time, with no texture per label. Draw walks
 * the layout, picks the characters the command shows and moves a pen along each segment;
 * DrawCaption does the same for a single line it measures itself. Both hand each glyph to
 * DrawGlyph, which either goes through CopyUpright or builds a textured quad for RenderClipped.
 * Glyph images come from _glyphs, whose EndFrame is forwarded by the class.
 */
#include "engine/sdl/SdlTextDrawer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/DrawCommand.h"
#include "engine/sdl/SdlClip.h"
#include "engine/ui/ITextMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine::sdl {

namespace {
// Clamped after rounding, so a channel of 1.2 gives 306 and ends as 255 instead of wrapping.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255)); }

// The colour a run is drawn in: its tag's colour, else the label's (whose alpha is in the
// command's colour, as every other alpha is).
Color RunColor(const TextRun& run, Color labelColor) {
  if (run.color) return *run.color;
  return labelColor.WithAlpha(1);
}
}  // namespace

SdlTextDrawer::SdlTextDrawer(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts, std::size_t budgetBytes)
    : _renderer(renderer), _glyphs(renderer, std::move(fonts), budgetBytes) {}

void SdlTextDrawer::Draw(const DrawCommand& cmd, const ITextMetrics& metrics, const Rect& target) {
  if (!cmd.text || !cmd.layout || target.width <= 0 || target.height <= 0) return;
  const ParsedText& text = *cmd.text;
  const int first = std::max(0, cmd.firstCharacter);
  const int end = cmd.visibleCharacters < 0 ? std::numeric_limits<int>::max() : cmd.visibleCharacters;
  const float scale = cmd.textScale > 0 ? cmd.textScale : 1.f;
  const Affine2D& m = cmd.textToScreen;
  // Label space runs y up and the screen y down, so an upright label has a negative d. Mirrored,
  // turned or skewed ones fail the test and are drawn as quads.
  const bool upright = std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && m.a > 0 && m.d < 0;

  for (const TextLine& line : cmd.layout->lines) {
    for (const TextSegment& seg : line.segments) {
      const TextRun& run = text.runs.at(static_cast<size_t>(seg.run));
      if (run.kind != TextRun::Kind::Text) continue;
      if (seg.ellipsis) {
        // The ellipsis holds still with the rest of the line.
        if (cmd.textPart == DrawCommand::TextPart::Shaking || first > 0 || seg.firstCharacter >= end) continue;
      } else if ((cmd.textPart == DrawCommand::TextPart::Steady && run.shake) ||
                 (cmd.textPart == DrawCommand::TextPart::Shaking && !run.shake)) {
        continue;
      }
      const int from = std::max(first, seg.firstCharacter);
      const int to = std::min(end, seg.firstCharacter + seg.characterCount);
      if (!seg.ellipsis && from >= to) continue;
      Color color = RunColor(run, cmd.textColor);
      color.a *= cmd.color.a;
      // Tested before any glyph is fetched, so a fully faded run asks nothing of the glyph cache.
      if (Byte(color.a) == 0) continue;
      // Pixels the run is drawn at, and what it is rasterised at (the largest sizes are scaled).
      const float wanted = run.fontSize * scale;
      // The bound is checked on the float, since a huge size would not fit an int; NaN fails the
      // comparison and takes the fixed value too.
      const int pixels = wanted < 1e6f ? std::max(1, static_cast<int>(std::lround(wanted))) : 1000000;
      const int raster = std::min(pixels, SdlGlyphCache::MaxRasterSize);
      // Local units per raster pixel. Up to the raster cap this is 1 / scale; a run wanted at
      // twice the cap gets 2 / scale, so its smaller glyphs are stretched to full size.
      const float unit = static_cast<float>(pixels) / static_cast<float>(raster) / scale;
      const float top = line.baseline + static_cast<float>(_glyphs.Ascent(raster)) * unit;
      if (seg.ellipsis) {
        DrawGlyph(_glyphs.Get(raster, U'\u2026'), {seg.x, top}, unit, m, upright, color, target);
        continue;
      }
      float pen = seg.x;
      std::size_t i = seg.byteBegin;
      // Starts at the segment's first character even when drawing starts later, because the
      // skipped advances place the pen; bytes must be decoded in order to find the later
      // characters as well.
      for (int n = seg.firstCharacter; n < to && i < seg.byteEnd; ++n) {
        const char32_t cp = utf8::Next(run.text, i);
        if (n >= from && cp >= 0x20) DrawGlyph(_glyphs.Get(raster, cp), {pen, top}, unit, m, upright, color, target);
        pen += PenAdvance(line, cp, metrics.Advance(cp, run.fontSize));
      }
    }
  }
}

void SdlTextDrawer::DrawGlyph(const SdlGlyphCache::Glyph& g, Vector2 local, float unit, const Affine2D& m, bool upright,
                              Color color, const Rect& target) {
  if (!g.texture) return;
  // The glyph's offsets count right and down from the pen's top-left, so the vertical one is
  // subtracted in y-up space.
  const float x = local.x + static_cast<float>(g.offsetX) * unit, y = local.y - static_cast<float>(g.offsetY) * unit;
  const float w = static_cast<float>(g.w) * unit, h = static_cast<float>(g.h) * unit;
  if (upright) {
    // On whole pixels, as the glyph was rasterised.
    const Vector3 p = m.MultiplyPoint({x, y});
    // d is negative here, so -h * d is a positive height. A glyph 9 pixels wide at unit 0.5 under
    // a = 2 comes out 9 wide again, a copy without scaling.
    CopyUpright(g, {std::round(p.x), std::round(p.y), std::round(w * m.a), std::round(-h * m.d)}, color, target);
    return;
  }
  const float tw = static_cast<float>(g.textureWidth), th = static_cast<float>(g.textureHeight);
  // Texture coordinates are fractions of the whole texture, of which the glyph takes up only the
  // rectangle at x, y.
  const float u0 = static_cast<float>(g.x) / tw, u1 = static_cast<float>(g.x + g.w) / tw;
  const float v0 = static_cast<float>(g.y) / th, v1 = static_cast<float>(g.y + g.h) / th;
  const ClipVertex quad[4] = {{m.MultiplyPoint({x, y}), {u0, v0}, color},
                              {m.MultiplyPoint({x + w, y}), {u1, v0}, color},
                              {m.MultiplyPoint({x + w, y - h}), {u1, v1}, color},
                              {m.MultiplyPoint({x, y - h}), {u0, v1}, color}};
  RenderClipped(_renderer, g.texture, quad, 4, target);
}

void SdlTextDrawer::CopyUpright(const SdlGlyphCache::Glyph& g, Rect dst, Color color, const Rect& target) {
  IntRect src{g.x, g.y, g.w, g.h};
  if (!Inside(dst, target) && !ClipCopy(src, dst, target)) return;
  // Colour and alpha modulation are state of the texture, which glyphs of other runs may share, so
  // both are set before every copy.
  SDL_SetTextureColorMod(g.texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(g.texture, Byte(color.a));
  const SDL_Rect s{src.x, src.y, src.w, src.h};
  const SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
  SDL_RenderCopyF(_renderer, g.texture, &s, &d);
}

void SdlTextDrawer::DrawCaption(std::string_view text, int pixelSize, Vector2 centre, float maxWidth, float maxHeight,
                                float alpha, const ITextMetrics& metrics, const Rect& target) {
  const float size = static_cast<float>(pixelSize);
  float width = 0;
  // No increment in the loop header: utf8::Next moves i past each character it decodes.
  for (std::size_t i = 0; i < text.size();) width += metrics.Advance(utf8::Next(text, i), size);
  const float height = metrics.LineHeight(size);
  if (width <= 0 || height <= 0) return;
  const float k = std::min({1.f, (maxWidth - 2) / width, maxHeight / height});
  if (k <= 0.2f) return;
  const float left = centre.x - width * k / 2, top = centre.y - height * k / 2;
  // Used twice, and the two cancel: glyph tops sit at local y = ascent, and the matrix sends that
  // height to top on screen, with the baseline at y 0.
  const int ascent = _glyphs.Ascent(pixelSize);
  // Screen space is y down: the caption's own space runs y up from its top-left.
  const Affine2D toScreen{k, 0, 0, -k, left, top + static_cast<float>(ascent) * k, 0};
  float pen = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = utf8::Next(text, i);
    if (cp >= 0x20)
      DrawGlyph(_glyphs.Get(pixelSize, cp), {pen, static_cast<float>(ascent)}, 1, toScreen, true, Color(1, 1, 1, alpha),
                target);
    pen += metrics.Advance(cp, size);
  }
}

}  // namespace engine::sdl
