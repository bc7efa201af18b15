#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class Sprite;

// Where the pictures of <sprite name="…"> tags come from: the game names its source (its atlas)
// at start-up. A label whose tag names a picture nobody has draws a placeholder box instead and
// says so once. Labels look their pictures up again after a change of source.
class InlineSprites : public EngineService {
 public:
  using Resolver = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;

  static InlineSprites& Current() { return Engine::Current().Service<InlineSprites>(); }

  void SetResolver(Resolver resolver);
  // Bumped by every change of source, for labels holding looked-up pictures.
  uint64_t version() const { return _version; }

  // The picture of that name from the current run's source; null when there is none.
  static std::shared_ptr<const Sprite> Lookup(std::string_view name);
  // The version of the current run's source (0 when it has none).
  static uint64_t CurrentVersion();

 private:
  Resolver _resolver;
  uint64_t _version = 1;
};

}  // namespace engine
