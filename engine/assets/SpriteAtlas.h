#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Sprite.h"

namespace engine {

class AssetSystem;

// A named set of sprites, read from a small text index (for example
// "Images/Atlases/MainAtlas.spriteatlas"). Format, one entry per line:
//
//   # a comment (a line whose first non-blank character is '#'); blank lines are ignored
//   folder Images/Atlases/MainAtlas
//   item_1
//   frame_window pivot=0.5,0 border=12,12,12,12
//
// "folder <dir>" names the folder (an address inside the content folder) that the following
// sprite lines refer to; it may appear again to switch folders. A sprite line is the sprite's name,
// whose file is "<dir>/<name>.svg", else "<dir>/<name>.png", optionally followed by
// "pivot=<x>,<y>" (normalised, default 0.5,0.5) and "border=<left>,<bottom>,<right>,<top>"
// (pixels, default 0). A name may appear only once. A listed picture whose size cannot be read
// (malformed, cut short, zero-size) or that is larger than MaxImageSize on a side is reported on
// stderr and kept as a placeholder: a PlaceholderSize square sprite without a file.
class SpriteAtlas {
 public:
  static constexpr int MaxImageSize = 4096;
  static constexpr int PlaceholderSize = 64;

  SpriteAtlas(std::string name, std::string address) : _name(std::move(name)), _address(std::move(address)) {}

  // Parses the index and reads every listed image's size. Throws AssetError naming the index and
  // line for a malformed line, a duplicate name, or a sprite without an image file.
  static std::shared_ptr<SpriteAtlas> Parse(std::string_view text, std::string_view address,
                                            AssetSystem& assets);

  const std::string& name() const { return _name; }
  const std::string& address() const { return _address; }
  // The sprite of that name, or null when the atlas has none.
  std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
  std::size_t spriteCount() const { return _sprites.size(); }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::string _name;
  std::string _address;
  std::unordered_map<std::string, std::shared_ptr<const Sprite>, NameHash, std::equal_to<>> _sprites;
};

}  // namespace engine
