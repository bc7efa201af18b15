#include "engine/sdl/SdlFontSet.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "engine/sdl/SdlError.h"

namespace engine::sdl {

SdlFontSet::SdlFontSet(FontFace face) : _face(std::move(face)) {
  std::ifstream in(_face.file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size <= 0) throw SdlError("cannot read the font file " + _face.file.string());
  _data.resize(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(_data.data(), size)) throw SdlError("cannot read the font file " + _face.file.string());
  if (TTF_Init() != 0) throw SdlError(std::string("SDL_ttf did not start: ") + TTF_GetError());
  if (!At(32)) {
    const std::string why = TTF_GetError();
    TTF_Quit();
    throw SdlError("cannot open the font " + _face.file.string() + ": " + why);
  }
}

SdlFontSet::~SdlFontSet() {
  for (auto& [size, open] : _fonts) TTF_CloseFont(open.font);
  _fonts.clear();
  TTF_Quit();
}

TTF_Font* SdlFontSet::At(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto it = _fonts.find(pixelSize);
  if (it != _fonts.end()) {
    it->second.lastUsed = ++_uses;
    return it->second.font;
  }
  if (_fonts.size() >= MaxOpenSizes) {
    auto oldest = std::min_element(_fonts.begin(), _fonts.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    TTF_CloseFont(oldest->second.font);
    _fonts.erase(oldest);
  }
  SDL_RWops* rw = SDL_RWFromConstMem(_data.data(), static_cast<int>(_data.size()));
  if (!rw) return nullptr;
  TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, pixelSize, _face.index);
  if (!font) return nullptr;
  TTF_SetFontKerning(font, 0);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  _fonts.emplace(pixelSize, Open{font, ++_uses});
  return font;
}

}  // namespace engine::sdl
