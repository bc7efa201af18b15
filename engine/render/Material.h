#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Named shader properties a renderer or an effect reads. The renderers themselves use the main
// texture's offset (a UV scroll) and "_Color" (a tint); other properties are kept for effects that
// read them ("_ShineLocation", "_Brightness", ...). Renderers share a material until one asks for
// its own copy (Renderer::material()).
class Material {
 public:
  static constexpr std::string_view MainTex = "_MainTex";
  static constexpr std::string_view ColorProperty = "_Color";

  explicit Material(std::string name = "Default");
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& name() const { return _name; }
  void SetName(std::string n) { _name = std::move(n); }

  // A small integer standing for a property name, the same for the whole run.
  static int PropertyToID(std::string_view name);

  void SetFloat(std::string_view name, float v) { SetFloat(PropertyToID(name), v); }
  void SetFloat(int id, float v);
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  float GetFloat(int id) const;

  void SetVector(std::string_view name, Vector4 v) { SetVector(PropertyToID(name), v); }
  void SetVector(int id, Vector4 v);
  Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
  Vector4 GetVector(int id) const;

  void SetColor(std::string_view name, Color c) { SetColor(PropertyToID(name), c); }
  void SetColor(int id, Color c);
  Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
  Color GetColor(int id) const;

  void SetTextureOffset(std::string_view name, Vector2 offset) { SetTextureOffset(PropertyToID(name), offset); }
  void SetTextureOffset(int id, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }
  Vector2 GetTextureOffset(int id) const;

  // The main texture's offset and "_Color": what the renderers apply.
  Vector2 mainTextureOffset() const;
  void SetMainTextureOffset(Vector2 offset);
  Color color() const;
  void SetColor(Color c);

  bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
  bool HasProperty(int id) const;

  // Shader keywords: named switches of a look ("OUTBASE_ON" draws an outline), off until enabled.
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // By id (PropertyToID of the keyword), for the draw list's per-frame reads.
  bool IsKeywordEnabled(int id) const;

 private:
  enum class Kind { Float, Vector, Color, TextureOffset };
  struct Property {
    int id;
    Kind kind;
    Vector4 value;
  };
  Property* Find(int id, Kind kind);
  const Property* Find(int id, Kind kind) const;
  void Set(int id, Kind kind, Vector4 value);

  std::string _name;
  std::vector<Property> _properties;
  std::vector<int> _keywords;
};

}  // namespace engine
