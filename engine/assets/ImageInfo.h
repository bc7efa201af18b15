#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Pixel size of an image file, read from its header without decoding it.
struct ImageInfo {
  int width = 0;
  int height = 0;

  // PNG: the IHDR chunk. SVG: the root element's width/height (unitless or px), else its viewBox.
  // Nothing when the bytes are neither, or the size is missing or not positive.
  static std::optional<ImageInfo> FromBytes(std::string_view bytes);
  static std::optional<ImageInfo> FromFile(const std::filesystem::path& path);
};

}  // namespace engine
