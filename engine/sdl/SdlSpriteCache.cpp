#include "engine/sdl/SdlSpriteCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/Sprite.h"

namespace engine::sdl {

namespace {
constexpr uint64_t KeepFrames = 300;
constexpr int MaxRasterSize = 4096;

bool IsSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}
}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [sprite, entry] : _entries)
    for (Step& s : entry.steps) SDL_DestroyTexture(s.texture);
}

SDL_Texture* SdlSpriteCache::Get(const Sprite& sprite, float drawnWidth, float drawnHeight) {
  Entry& entry = _entries[&sprite];
  const std::string& path = sprite.path().native();
  if (entry.path != path) {
    // A new sprite, or another sprite now living at a freed one's address.
    for (Step& s : entry.steps) SDL_DestroyTexture(s.texture);
    entry = Entry{path, IsSvg(path), false, {}};
  }
  if (entry.missing) return nullptr;
  int bucket = 0;
  if (entry.svg && sprite.width() > 0 && sprite.height() > 0) {
    const float scale = std::max(drawnWidth / static_cast<float>(sprite.width()), drawnHeight / static_cast<float>(sprite.height()));
    bucket = scale > 0 ? static_cast<int>(std::ceil(std::log2(scale) * 4 - 1e-3)) : -64;
    bucket = std::clamp(bucket, -64, 64);
  }
  for (Step& s : entry.steps)
    if (s.bucket == bucket) {
      s.lastUsed = _frame;
      return s.texture;
    }
  return Load(entry, sprite, bucket);
}

SDL_Texture* SdlSpriteCache::Load(Entry& entry, const Sprite& sprite, int bucket) {
  SDL_Surface* surface = nullptr;
  if (entry.svg) {
    const float scale = std::exp2(static_cast<float>(bucket) / 4);
    const int w = std::clamp(static_cast<int>(std::ceil(static_cast<float>(sprite.width()) * scale)), 1, MaxRasterSize);
    const int h = std::clamp(static_cast<int>(std::ceil(static_cast<float>(sprite.height()) * scale)), 1, MaxRasterSize);
    if (SDL_RWops* rw = SDL_RWFromFile(entry.path.c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(entry.path.c_str());
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    entry.missing = true;
    if (_missing.insert(entry.path).second)
      std::fprintf(stderr, "[marquet] sprite \"%s\" could not be loaded from %s: %s\n", sprite.name().c_str(),
                   entry.path.empty() ? "(no file)" : entry.path.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++_rasterizations;
  entry.steps.push_back({bucket, texture, _frame});
  return texture;
}

void SdlSpriteCache::EndFrame() {
  ++_frame;
  if (_frame % 60 != 0) return;
  for (auto it = _entries.begin(); it != _entries.end();) {
    auto& steps = it->second.steps;
    std::erase_if(steps, [this](const Step& s) {
      if (_frame - s.lastUsed <= KeepFrames) return false;
      SDL_DestroyTexture(s.texture);
      return true;
    });
    if (steps.empty() && !it->second.missing) it = _entries.erase(it);
    else ++it;
  }
}

}  // namespace engine::sdl
