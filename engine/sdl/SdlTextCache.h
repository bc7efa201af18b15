#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
struct DrawCommand;
class ITextMetrics;
struct TextLine;
struct TextRun;
struct TextSegment;
}  // namespace engine

namespace engine::sdl {

class SdlFontSet;

// Label textures. A label's visible text is rasterised into one texture (glyph by glyph at the
// positions of its layout, at the pixel size it is drawn at) and kept as long as it is drawn
// unchanged: the key is the text itself with its style, placement, scale and visible count, so
// a label is rasterised again only when one of those changes. Alpha (fades, canvas groups) is
// applied when drawing and never causes a rasterisation.
class SdlTextCache {
 public:
  SdlTextCache(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;
    Rect local;  // the part of the label's local space (y up) the texture covers
  };
  // The texture for a text command; texture is null when nothing is visible.
  Texture Get(const DrawCommand& cmd, const ITextMetrics& metrics);
  // A one-line caption (placeholder names), white, cached by text and size.
  SDL_Texture* Caption(const std::string& text, int pixelSize, int& width, int& height);
  // Drops textures not drawn for a while; call once per frame.
  void EndFrame();

  uint64_t rasterizations() const { return _rasterizations; }

 private:
  struct Entry {
    Texture texture;
    uint64_t lastUsed = 0;
  };
  // The part of a laid-out segment one command draws.
  struct Span {
    const TextLine* line;
    const TextSegment* segment;
    const TextRun* run;
    float x0, x1;           // in the label's local space
    std::size_t byteBegin;  // in the run's text
    int count;              // characters (0 for the ellipsis)
  };
  SDL_Surface* Glyph(int pixelSize, char32_t cp);

  SDL_Renderer* _renderer;
  std::shared_ptr<SdlFontSet> _fonts;
  std::unordered_map<uint64_t, Entry> _labels;
  std::unordered_map<std::string, Entry> _captions;
  std::unordered_map<uint64_t, SDL_Surface*> _glyphs;
  std::vector<Span> _spans;  // kept between calls: no allocation in the steady state
  uint64_t _frame = 0;
  uint64_t _rasterizations = 0;
};

}  // namespace engine::sdl
