#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Sprite;
}

namespace engine::sdl {

// Textures of sprites. A PNG is loaded once; an SVG is rasterised at about the size it is drawn,
// rounded up to a size step (a quarter octave), and each step is kept while it is in use, so a
// scaling tween rasterises a handful of times, not every frame. A file that cannot be loaded is
// reported once on stderr and gives no texture (the drawer shows a placeholder).
class SdlSpriteCache {
 public:
  explicit SdlSpriteCache(SDL_Renderer* renderer);
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // The texture for `sprite` drawn at about drawnWidth x drawnHeight pixels, or null.
  SDL_Texture* Get(const Sprite& sprite, float drawnWidth, float drawnHeight);
  // Drops textures unused for a while; call once per frame.
  void EndFrame();

  uint64_t rasterizations() const { return _rasterizations; }
  // Distinct sprite files that could not be loaded.
  int missingCount() const { return static_cast<int>(_missing.size()); }

 private:
  struct Step {
    int bucket;
    SDL_Texture* texture;
    uint64_t lastUsed;
  };
  struct Entry {
    std::string path;
    bool svg = false;
    bool missing = false;
    std::vector<Step> steps;
  };
  SDL_Texture* Load(Entry& entry, const Sprite& sprite, int bucket);

  SDL_Renderer* _renderer;
  std::unordered_map<const Sprite*, Entry> _entries;
  std::unordered_set<std::string> _missing;
  uint64_t _frame = 0;
  uint64_t _rasterizations = 0;
};

}  // namespace engine::sdl
