/*
 * Keeps a material's values in one flat list of id, kind and Vector4, with names turned into ids
 * by a process-wide table behind a mutex. Typed setters pack their value and go through Set;
 * getters unpack what Find returns or fall back to a default. The kind is part of the key, so one
 * name can hold a float and a colour side by side. Keywords take ids from the same table but sit
 * in their own list.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

namespace {
// Property names map to ids for the whole process: ids are code constants (looked up once into
// statics), not per-run state.
struct PropertyIds {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
};
PropertyIds& Ids() {
  static PropertyIds ids;
  return ids;
}
int MainTexId() {
  static const int id = Material::PropertyToID(Material::MainTex);
  return id;
}
int ColorId() {
  static const int id = Material::PropertyToID(Material::ColorProperty);
  return id;
}
}  // namespace

Material::Material(std::string name) : _name(std::move(name)) {}

int Material::PropertyToID(std::string_view name) {
  auto& table = Ids();
  std::lock_guard lock(table.mutex);
  // The size is read before the insertion, so the first name gets 1, the second 2, and 0 is not
  // handed out. A known name keeps its id, as try_emplace leaves an existing entry alone.
  auto [it, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.ids.size()) + 1);
  (void)added;
  return it->second;
}

Material::Property* Material::Find(int id, Kind kind) {
  for (auto& p : _properties)
    if (p.id == id && p.kind == kind) return &p;
  return nullptr;
}

const Material::Property* Material::Find(int id, Kind kind) const {
  for (auto& p : _properties)
    if (p.id == id && p.kind == kind) return &p;
  return nullptr;
}

// The push_back can move the list, so a pointer from Find must not be kept across a Set.
void Material::Set(int id, Kind kind, Vector4 value) {
  if (Property* p = Find(id, kind)) p->value = value;
  else _properties.push_back({id, kind, value});
}

void Material::SetFloat(int id, float v) { Set(id, Kind::Float, {v, 0, 0, 0}); }
float Material::GetFloat(int id) const {
  const Property* p = Find(id, Kind::Float);
  return p ? p->value.x : 0.f;
}

void Material::SetVector(int id, Vector4 v) { Set(id, Kind::Vector, v); }
Vector4 Material::GetVector(int id) const {
  const Property* p = Find(id, Kind::Vector);
  return p ? p->value : Vector4{};
}

void Material::SetColor(int id, Color c) { Set(id, Kind::Color, {c.r, c.g, c.b, c.a}); }
Color Material::GetColor(int id) const {
  const Property* p = Find(id, Kind::Color);
  // White leaves a colour unchanged when multiplied in, so an unset tint has no effect.
  return p ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::white();
}

void Material::SetTextureOffset(int id, Vector2 offset) { Set(id, Kind::TextureOffset, {offset.x, offset.y, 0, 0}); }
Vector2 Material::GetTextureOffset(int id) const {
  const Property* p = Find(id, Kind::TextureOffset);
  return p ? Vector2(p->value.x, p->value.y) : Vector2::zero();
}

Vector2 Material::mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
void Material::SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTexId(), offset); }
Color Material::color() const { return GetColor(ColorId()); }
void Material::SetColor(Color c) { SetColor(ColorId(), c); }

// Ignores the kind: after SetFloat on an id this is true, yet GetColor on it still returns the
// white default.
bool Material::HasProperty(int id) const {
  for (auto& p : _properties)
    if (p.id == id) return true;
  return false;
}

void Material::EnableKeyword(std::string_view keyword) {
  const int id = PropertyToID(keyword);
  if (!IsKeywordEnabled(id)) _keywords.push_back(id);
}

void Material::DisableKeyword(std::string_view keyword) {
  const int id = PropertyToID(keyword);
  std::erase(_keywords, id);
}

// Going by name takes the table's lock and registers a name not seen before; the id overload does
// neither.
bool Material::IsKeywordEnabled(std::string_view keyword) const { return IsKeywordEnabled(PropertyToID(keyword)); }

bool Material::IsKeywordEnabled(int id) const {
  for (int k : _keywords)
    if (k == id) return true;
  return false;
}

}  // namespace engine
