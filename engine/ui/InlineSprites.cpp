/*
 * Looks pictures up by name through the current engine's resolver, giving null or version 0 when
 * there is no engine or service to ask.
 */
#include "engine/ui/InlineSprites.h"

#include "engine/assets/Sprite.h"

namespace engine {

void InlineSprites::SetResolver(Resolver resolver) {
  _resolver = std::move(resolver);
  // Raised even for an empty resolver, after which Lookup returns null.
  ++_version;
}

std::shared_ptr<const Sprite> InlineSprites::Lookup(std::string_view name) {
  if (Engine* e = Engine::TryCurrent())
    if (auto* source = e->TryService<InlineSprites>(); source && source->_resolver) return source->_resolver(name);
  return nullptr;
}

uint64_t InlineSprites::CurrentVersion() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* source = e->TryService<InlineSprites>()) return source->version();
  return 0;
}

}  // namespace engine
