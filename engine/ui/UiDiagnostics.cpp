/*
 * Prints UI warnings to stderr, using a key set held by the running engine to drop repeats and a
 * list to keep the texts.
 */
#include "engine/ui/UiDiagnostics.h"

#include <cstdio>

namespace engine {

void UiDiagnostics::WarnOnce(std::string_view key, std::string_view message) {
  if (Engine* e = Engine::TryCurrent()) {
    auto& self = e->Service<UiDiagnostics>();
    if (!self._keys.emplace(key).second) return;
    self._messages.emplace_back(message);
  }
  std::fprintf(stderr, "[marquet] %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine
