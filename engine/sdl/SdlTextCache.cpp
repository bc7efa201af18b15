/*
 * Turns laid-out text into textures in two passes. Get first collects the visible spans into
 * _spans while hashing them and growing their bounds, and on a hit returns at once; on a miss it
 * blends glyph surfaces from Glyph in software and uploads the result. Captions take a shorter
 * path, rendered whole by SDL_ttf and keyed by string. Both stamp their entries with _frame, which
 * EndFrame advances, so ages are right only if EndFrame runs once per frame. The cache owns the
 * textures it hands out.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/DrawCommand.h"
#include "engine/sdl/SdlFontSet.h"
#include "engine/ui/ITextMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine::sdl {

namespace {
// Counted in EndFrame calls. Sweeps come every 30th frame, so an unused texture goes 121 to 150
// frames after its last use: one last used at frame 0 is exactly 120 old at frame 120, stays, and
// goes at 150.
constexpr uint64_t KeepFrames = 120;
constexpr int MaxTextureSize = 4096;
// Clear pixels on each side, room for glyphs that overhang the layout's bounds; whatever reaches
// further is cut in Composite.
constexpr int Pad = 2;

struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Rounds to steps of the quantum so that tiny differences keep the same key: at 1/64, 10.004
  // becomes 640.256 and hashes as 640, just as 10 does.
  void Float(float v, float quantum = 1.f / 64) { Int(static_cast<int64_t>(std::lround(v / quantum))); }
};

int Channel(float v) { return std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255); }

// The colour a run is rasterised in: its tag's colour, else the label's; alpha from the tag only.
Color RunColor(const TextRun& run, Color labelColor) {
  if (run.color) return *run.color;
  return labelColor.WithAlpha(1);
}

// Straight-alpha "over" of a white glyph coverage map tinted `c` onto an ARGB8888 surface.
void Composite(SDL_Surface* dst, const SDL_Surface* glyph, int x0, int y0, Color c) {
  const int r = Channel(c.r), g = Channel(c.g), b = Channel(c.b), a = Channel(c.a);
  if (a == 0) return;
  for (int gy = 0; gy < glyph->h; ++gy) {
    const int y = y0 + gy;
    if (y < 0 || y >= dst->h) continue;
    auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyph->pixels) + gy * glyph->pitch);
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
    for (int gx = 0; gx < glyph->w; ++gx) {
      const int x = x0 + gx;
      if (x < 0 || x >= dst->w) continue;
      const int sa = static_cast<int>((src[gx] >> 24) & 0xff) * a / 255;
      if (sa == 0) continue;
      const uint32_t d = out[x];
      const int da = static_cast<int>(d >> 24);
      // The surface holds unmultiplied colours, so mix weights both by alpha and divides by the
      // resulting alpha. With sa 128 over da 128, oa is 128 + 128 * 127 / 255 = 191 in integer
      // division.
      const int oa = sa + da * (255 - sa) / 255;
      auto mix = [&](int s, int dc) { return oa ? (s * sa + dc * da * (255 - sa) / 255) / oa : 0; };
      const int orr = mix(r, static_cast<int>((d >> 16) & 0xff));
      const int og = mix(g, static_cast<int>((d >> 8) & 0xff));
      const int ob = mix(b, static_cast<int>(d & 0xff));
      out[x] = (static_cast<uint32_t>(oa) << 24) | (static_cast<uint32_t>(orr) << 16) | (static_cast<uint32_t>(og) << 8) |
               static_cast<uint32_t>(ob);
    }
  }
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts)
    : _renderer(renderer), _fonts(std::move(fonts)) {}

// SDL_DestroyRenderer frees a renderer's textures itself, so the cache must be destroyed before
// its renderer.
SdlTextCache::~SdlTextCache() {
  for (auto& [k, e] : _labels) SDL_DestroyTexture(e.texture.texture);
  for (auto& [k, e] : _captions) SDL_DestroyTexture(e.texture.texture);
  for (auto& [k, s] : _glyphs) SDL_FreeSurface(s);
}

SDL_Surface* SdlTextCache::Glyph(int pixelSize, char32_t cp) {
  // Size in the high half, code point in the low half, so no two pairs share a key.
  const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | cp;
  auto it = _glyphs.find(key);
  if (it != _glyphs.end()) return it->second;
  SDL_Surface* surface = nullptr;
  if (TTF_Font* font = _fonts->At(pixelSize)) {
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (raw) {
      surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  // A failure is stored as null too, so a glyph that cannot be rendered is not tried again until
  // the map is cleared.
  _glyphs.emplace(key, surface);
  return surface;
}

SdlTextCache::Texture SdlTextCache::Get(const DrawCommand& cmd, const ITextMetrics& metrics) {
  if (!cmd.text || !cmd.layout) return {};
  const ParsedText& text = *cmd.text;
  const TextLayoutResult& layout = *cmd.layout;
  const int first = std::max(0, cmd.firstCharacter);
  const int end = cmd.visibleCharacters < 0 ? std::numeric_limits<int>::max() : cmd.visibleCharacters;

  // What of each segment the command draws, the key and the covered area in one pass.
  _spans.clear();
  Hasher key;
  key.Float(cmd.textScale, 1.f / 256);
  key.Int(Channel(cmd.textColor.r) << 16 | Channel(cmd.textColor.g) << 8 | Channel(cmd.textColor.b));
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  for (const TextLine& line : layout.lines) {
    for (const TextSegment& seg : line.segments) {
      const TextRun& run = text.runs.at(static_cast<size_t>(seg.run));
      if (run.kind != TextRun::Kind::Text) continue;
      // Starts as the whole segment with count 0, which an ellipsis keeps; the text branch sets
      // the count and may narrow the rest. It points into the command's layout and text, so spans
      // must not be used after this call.
      Span span{&line, &seg, &run, seg.x, seg.x + seg.width, seg.byteBegin, 0};
      if (seg.ellipsis) {
        // The ellipsis holds still with the rest of the line.
        if (cmd.textPart == DrawCommand::TextPart::Shaking || first > 0 || seg.firstCharacter >= end) continue;
      } else {
        if ((cmd.textPart == DrawCommand::TextPart::Steady && run.shake) ||
            (cmd.textPart == DrawCommand::TextPart::Shaking && !run.shake))
          continue;
        // Overlap of two half-open ranges: a segment of 8 characters starting at 5, with end at 9,
        // gives 5 to 9 and a count of 4.
        const int from = std::max(first, seg.firstCharacter);
        const int to = std::min(end, seg.firstCharacter + seg.characterCount);
        if (from >= to) continue;
        span.count = to - from;
        if (from > seg.firstCharacter || to < seg.firstCharacter + seg.characterCount) {
          // Part of the segment: find where it starts and ends.
          float pen = seg.x;
          std::size_t i = seg.byteBegin;
          // Hidden leading characters still move the pen, so the visible part stays where the full
          // line would put it.
          for (int n = seg.firstCharacter; n < to && i < seg.byteEnd; ++n) {
            if (n == from) {
              span.x0 = pen;
              span.byteBegin = i;
            }
            const char32_t cp = utf8::Next(run.text, i);
            pen += PenAdvance(line, cp, metrics.Advance(cp, run.fontSize));
          }
          span.x1 = pen;
        }
      }
      key.Float(line.baseline);
      key.Float(span.x0);
      key.Float(run.fontSize);
      key.Float(line.spaceExtra);
      key.Float(line.characterExtra);
      const Color c = RunColor(run, cmd.textColor);
      key.Int(Channel(c.r) << 24 | Channel(c.g) << 16 | Channel(c.b) << 8 | Channel(c.a));
      key.Int(seg.ellipsis ? -1 : span.count);
      // The bytes run to the segment's end, past the last visible character, so it is the count
      // hashed just before that tells two typewriter steps apart.
      if (!seg.ellipsis) key.Bytes(run.text.data() + span.byteBegin, seg.byteEnd - span.byteBegin);
      minX = std::min(minX, span.x0);
      maxX = std::max(maxX, span.x1);
      minY = std::min(minY, line.top - line.height);
      maxY = std::max(maxY, line.top);
      _spans.push_back(span);
    }
  }
  // With no spans the bounds keep their inverted starting values and end here too.
  if (minX >= maxX || minY >= maxY) return {};
  auto found = _labels.find(key.h);
  if (found != _labels.end()) {
    found->second.lastUsed = _frame;
    return found->second.texture;
  }

  float scale = cmd.textScale > 0 ? cmd.textScale : 1.f;
  const float longest = std::max(maxX - minX, maxY - minY) * scale + 2 * Pad;
  // Shrinks the raster, not the covered area: 10000 units at scale 1 give longest 10004, a scale
  // of about 0.409 and a width of 4091 + 4 = 4095 pixels.
  if (longest > MaxTextureSize) scale *= (MaxTextureSize - 2 * Pad) / longest;
  const int w = static_cast<int>(std::ceil((maxX - minX) * scale)) + 2 * Pad;
  const int h = static_cast<int>(std::ceil((maxY - minY) * scale)) + 2 * Pad;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return {};
  SDL_FillRect(surface, nullptr, 0);

  for (const Span& span : _spans) {
    const TextLine& line = *span.line;
    const TextRun& run = *span.run;
    const int px = std::max(1, static_cast<int>(std::lround(run.fontSize * scale)));
    TTF_Font* font = _fonts->At(px);
    if (!font) continue;
    const Color c = RunColor(run, cmd.textColor);
    // Local y runs up and surface rows run down, hence maxY minus the baseline; taking off the
    // ascent gives the glyph surface's top row. With maxY 20, baseline 4, scale 2 and ascent 25,
    // that is 32 + 2 - 25 = 9.
    const int top = static_cast<int>(std::lround((maxY - line.baseline) * scale)) + Pad - TTF_FontAscent(font);
    // The pen stays in unrounded local units and is rounded only where a glyph is placed, so
    // rounding errors do not add up along a line.
    float pen = span.x0;
    auto draw = [&](char32_t cp) {
      if (cp >= 0x20) {
        if (SDL_Surface* g = Glyph(px, cp))
          Composite(surface, g, static_cast<int>(std::lround((pen - minX) * scale)) + Pad, top, c);
      }
      pen += PenAdvance(line, cp, metrics.Advance(cp, run.fontSize));
    };
    if (span.segment->ellipsis) {
      draw(U'\u2026');
      continue;
    }
    const std::string_view slice(run.text.data() + span.byteBegin, span.segment->byteEnd - span.byteBegin);
    std::size_t i = 0;
    for (int n = 0; n < span.count && i < slice.size(); ++n) draw(utf8::Next(slice, i));
  }

  SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++_rasterizations;
  // Dividing by the scale actually used, which may have been reduced above, maps the pixel size
  // back to local units. The size was rounded up, so the height can exceed the text's own.
  const float padLocal = Pad / scale;
  Texture t{texture, {minX - padLocal, minY - padLocal, static_cast<float>(w) / scale, static_cast<float>(h) / scale}};
  // The texture's top edge is maxY + padLocal: the rect spans down from there.
  t.local.y = maxY + padLocal - t.local.height;
  _labels.emplace(key.h, Entry{t, _frame});
  return t;
}

SDL_Texture* SdlTextCache::Caption(const std::string& text, int pixelSize, int& width, int& height) {
  // The digits end at the first colon, so a text that itself holds digits or colons cannot be
  // mistaken for another size.
  const std::string key = std::to_string(pixelSize) + ":" + text;
  auto it = _captions.find(key);
  if (it == _captions.end()) {
    SDL_Texture* texture = nullptr;
    if (TTF_Font* font = _fonts->At(pixelSize)) {
      // SDL_ttf refuses text of zero width, so an empty caption is rendered as a space.
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.empty() ? " " : text.c_str(), SDL_Color{255, 255, 255, 255})) {
        texture = SDL_CreateTextureFromSurface(_renderer, s);
        SDL_FreeSurface(s);
      }
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Stored even when the texture is null: a failed caption reports a size of 0 x 0 and is tried
    // again only after it has been swept.
    it = _captions.emplace(key, Entry{{texture, {}}, _frame}).first;
  }
  it->second.lastUsed = _frame;
  width = height = 0;
  if (it->second.texture.texture) SDL_QueryTexture(it->second.texture.texture, nullptr, nullptr, &width, &height);
  return it->second.texture.texture;
}

void SdlTextCache::EndFrame() {
  ++_frame;
  if (_frame % 30 != 0) return;
  auto sweep = [this](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (_frame - it->second.lastUsed > KeepFrames) {
        SDL_DestroyTexture(it->second.texture.texture);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(_labels);
  sweep(_captions);
  // Glyphs of every size ever drawn would pile up under scale tweens; start over past a bound.
  if (_glyphs.size() > 20000) {
    // No glyph surface is held outside Get, so all can go here; textures already built keep their
    // own pixels.
    for (auto& [k, g] : _glyphs) SDL_FreeSurface(g);
    _glyphs.clear();
  }
}

}  // namespace engine::sdl
