#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// The colour names a <color=name> tag understands. A few plain names are built in (black, blue,
// green, orange, purple, red, white, yellow); the game adds its own colour table here at start-up,
// and its names win over the built-in ones. Names are case-blind. Labels parsed before a change
// parse again on their next use.
class RichTextColors : public EngineService {
 public:
  static RichTextColors& Current() { return Engine::Current().Service<RichTextColors>(); }

  void Set(std::string_view name, Color color);
  void Remove(std::string_view name);
  void Clear();
  // A name of this table only.
  std::optional<Color> Find(std::string_view name) const;
  // Bumped by every change, for caches of parsed text.
  uint64_t version() const { return _version; }

  // What a tag's name means now: the current run's table, then the built-in names.
  static std::optional<Color> Lookup(std::string_view name);
  // The version of the current run's table (0 when it has none).
  static uint64_t CurrentVersion();

 private:
  std::unordered_map<std::string, Color> _colors;  // by lower-case name
  uint64_t _version = 1;
};

}  // namespace engine
