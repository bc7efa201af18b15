/*
 * Opens one font face at many pixel sizes from a single read-only view of its file. The
 * constructor maps the file, or reads it into memory when mapping fails, then starts SDL_ttf and
 * opens one size as a trial; At serves later requests from the open sizes or opens another over
 * the same bytes. Those bytes must outlive the open fonts, so the destructor closes the fonts
 * first and unmaps last.
 */
#include "engine/sdl/SdlFontSet.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "engine/sdl/SdlError.h"

namespace engine::sdl {

SdlFontSet::SdlFontSet(FontFace face) : _face(std::move(face)) {
  const std::string cannotRead = "cannot read the font file " + _face.file.string();
  const int fd = ::open(_face.file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size <= 0 || st.st_size > std::numeric_limits<int>::max()) {
    if (fd >= 0) ::close(fd);
    throw SdlError(cannotRead);
  }
  _size = static_cast<std::size_t>(st.st_size);
  if (void* p = ::mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, fd, 0); p != MAP_FAILED) {
    _data = static_cast<const char*>(p);
    _mapped = true;
  }
  ::close(fd);
  if (!_mapped) {
    std::ifstream in(_face.file, std::ios::binary);
    _copy.resize(_size);
    if (!in.read(_copy.data(), static_cast<std::streamsize>(_size))) throw SdlError(cannotRead);
    _data = _copy.data();
  }
  // The destructor does not run when a constructor throws, so each failure below has to give the
  // mapping back itself.
  auto unmap = [this] {
    if (_mapped) ::munmap(const_cast<char*>(_data), _size);
  };
  if (TTF_Init() != 0) {
    unmap();
    throw SdlError(std::string("SDL_ttf did not start: ") + TTF_GetError());
  }
  if (!At(32)) {
    const std::string why = TTF_GetError();
    TTF_Quit();
    unmap();
    throw SdlError("cannot open the font " + _face.file.string() + ": " + why);
  }
}

SdlFontSet::~SdlFontSet() {
  for (auto& [size, open] : _fonts) TTF_CloseFont(open.font);
  _fonts.clear();
  TTF_Quit();
  if (_mapped) ::munmap(const_cast<char*>(_data), _size);
}

TTF_Font* SdlFontSet::At(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto it = _fonts.find(pixelSize);
  if (it != _fonts.end()) {
    it->second.lastUsed = ++_uses;
    return it->second.font;
  }
  // The size used longest ago is closed before a ninth is opened; _uses rises with each use, so no
  // two sizes tie.
  if (_fonts.size() >= MaxOpenSizes) {
    auto oldest = std::min_element(_fonts.begin(), _fonts.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    TTF_CloseFont(oldest->second.font);
    _fonts.erase(oldest);
  }
  SDL_RWops* rw = SDL_RWFromConstMem(_data, static_cast<int>(_size));
  if (!rw) return nullptr;
  // The 1 hands rw to SDL_ttf, which closes it with the font, or at once when opening fails.
  TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, pixelSize, _face.index);
  if (!font) return nullptr;
  TTF_SetFontKerning(font, 0);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  _fonts.emplace(pixelSize, Open{font, ++_uses});
  return font;
}

}  // namespace engine::sdl
