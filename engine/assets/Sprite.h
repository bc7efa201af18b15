#pragma once
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

// A picture from a PNG or SVG file. Only its size is read here; the front end rasterises the file.
class Sprite {
 public:
  // The world camera shows one unit per design pixel, so a world sprite spans its own pixel size.
  static constexpr float DefaultPixelsPerUnit = 1;

  Sprite(std::string name, std::filesystem::path path, int width, int height, Vector2 pivot = {0.5f, 0.5f},
         Vector4 border = {}, float pixelsPerUnit = DefaultPixelsPerUnit)
      : _name(std::move(name)),
        _path(std::move(path)),
        _width(width),
        _height(height),
        _pivot(pivot),
        _border(border),
        _pixelsPerUnit(pixelsPerUnit) {}

  const std::string& name() const { return _name; }
  // The image file on disk.
  const std::filesystem::path& path() const { return _path; }
  int width() const { return _width; }
  int height() const { return _height; }
  Rect rect() const { return {0, 0, static_cast<float>(_width), static_cast<float>(_height)}; }
  // Normalised: (0, 0) is the bottom-left corner, (0.5, 0.5) the centre.
  Vector2 pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  // Nine-slice insets in pixels: x left, y bottom, z right, w top.
  Vector4 border() const { return _border; }

 private:
  std::string _name;
  std::filesystem::path _path;
  int _width;
  int _height;
  Vector2 _pivot;
  Vector4 _border;
  float _pixelsPerUnit;
};

}  // namespace engine
