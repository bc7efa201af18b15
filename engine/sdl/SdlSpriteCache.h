#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Sprite;
}

namespace engine::sdl {

// Textures of sprites, at the sizes they are drawn.
//
// A sprite drawn at a new size is first served from a size step (a quarter octave; an SVG is
// rasterised at the step, a PNG used as it is) and scaled when drawn, so a scaling tween
// rasterises a handful of times, not every frame. Once a sprite is drawn upright at the same
// pixel size and flips on two frames running, it gets a texture of exactly that size with the
// flips baked in (an SVG rasterised at it, a PNG resampled), which the drawer copies pixel for
// pixel; that texture also knows its opaque core, which can be copied without blending.
// Textures unused for a while are dropped. A file that cannot be loaded is reported once on
// stderr and gives no texture (the drawer shows a placeholder).
class SdlSpriteCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Drawn size, flips included: copy 1:1 without flipping.
    bool exact = false;
    // The largest fully opaque rectangle found (may be empty).
    int coreX = 0, coreY = 0, coreW = 0, coreH = 0;
  };

  explicit SdlSpriteCache(SDL_Renderer* renderer);
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // The picture at about `scale` screen pixels per picture pixel (a size step), to be scaled
  // when drawn. A silhouette keeps only the picture's alpha, in white, to be tinted when drawn.
  // Null texture when the file cannot be loaded.
  Texture Scaled(const Sprite& sprite, float scale, bool silhouette = false);
  // The whole picture drawn upright at drawnWidth x drawnHeight pixels with the given flips:
  // exact once that size held still for a frame (see above), else Scaled.
  Texture Sized(const Sprite& sprite, float drawnWidth, float drawnHeight, bool flipX = false, bool flipY = false,
                bool silhouette = false);
  // Drops textures unused for a while; call once per frame.
  void EndFrame();

  uint64_t rasterizations() const { return _rasterizations; }
  // Distinct sprite files that could not be loaded.
  int missingCount() const { return static_cast<int>(_missing.size()); }

 private:
  struct Variant {
    int bucket = 0;  // size step, for the stepped textures
    int w = 0, h = 0;
    bool flipX = false, flipY = false;
    bool silhouette = false;
    Texture texture;
    uint64_t lastUsed = 0;
  };
  struct Request {
    int w, h;
    bool flipX, flipY, silhouette;
    uint64_t lastFrame;
  };
  struct Entry {
    std::string path;
    bool svg = false;
    bool missing = false;
    SDL_Surface* decoded = nullptr;  // a PNG's pixels, kept to resample exact sizes from
    std::vector<Variant> steps;
    std::vector<Variant> exact;
    std::vector<Request> requests;
  };
  Entry* Find(const Sprite& sprite);
  Texture Stepped(Entry& entry, const Sprite& sprite, float scale, bool silhouette);
  Texture Exact(Entry& entry, const Sprite& sprite, int w, int h, bool flipX, bool flipY, bool silhouette);
  SDL_Surface* Rasterize(Entry& entry, int w, int h);
  Texture Upload(SDL_Surface* surface);
  void Fail(Entry& entry, const Sprite& sprite);
  static void Release(Entry& entry);

  SDL_Renderer* _renderer;
  std::unordered_map<const Sprite*, Entry> _entries;
  std::unordered_set<std::string> _missing;
  uint64_t _frame = 1;
  uint64_t _rasterizations = 0;
};

}  // namespace engine::sdl
