/*
 * Resolves the colour names of rich text without regard to case, since each name passes through
 * Lower before it is compared. Lookup asks the current engine's table first and falls back to a
 * fixed list. Changes to the table bump a version, which CurrentVersion hands to holders of parsed
 * text.
 */
#include "engine/ui/RichTextColors.h"

#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, so a UTF-8 byte must become unsigned first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void RichTextColors::Set(std::string_view name, Color color) {
  _colors[Lower(name)] = color;
  ++_version;
}

void RichTextColors::Remove(std::string_view name) {
  // Removing a name that isn't there keeps the version, so parsed text stays valid.
  if (_colors.erase(Lower(name))) ++_version;
}

void RichTextColors::Clear() {
  if (_colors.empty()) return;
  _colors.clear();
  ++_version;
}

std::optional<Color> RichTextColors::Find(std::string_view name) const {
  auto it = _colors.find(Lower(name));
  if (it == _colors.end()) return std::nullopt;
  return it->second;
}

std::optional<Color> RichTextColors::Lookup(std::string_view name) {
  if (Engine* e = Engine::TryCurrent())
    if (auto* table = e->TryService<RichTextColors>())
      if (auto c = table->Find(name)) return c;
  struct Named {
    const char* name;
    uint8_t r, g, b;
  };
  static constexpr Named kBuiltIn[] = {{"black", 0, 0, 0},       {"blue", 0, 0, 255},      {"green", 0, 255, 0},
                                       {"orange", 255, 128, 0},  {"purple", 160, 32, 240}, {"red", 255, 0, 0},
                                       {"white", 255, 255, 255}, {"yellow", 255, 255, 0}};
  std::string lower = Lower(name);
  for (const auto& n : kBuiltIn)
    if (lower == n.name) return Color::FromRgba32(n.r, n.g, n.b);
  return std::nullopt;
}

uint64_t RichTextColors::CurrentVersion() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* table = e->TryService<RichTextColors>()) return table->version();
  // A table's version starts at 1, so 0 is distinct from a fresh table.
  return 0;
}

}  // namespace engine
