/*
 * Builds object templates on demand and keeps them by address. Get returns the stored template or
 * runs the builder, preferring one registered on this instance over a global one.
 */
#include "engine/core/Templates.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
std::map<std::string, TemplateRegistry::Builder>& GlobalTemplates() {
  static std::map<std::string, TemplateRegistry::Builder> builders;
  return builders;
}
}  // namespace

void TemplateRegistry::RegisterGlobal(const std::string& address, Builder builder) {
  GlobalTemplates()[address] = std::move(builder);
}

void TemplateRegistry::Register(const std::string& address, Builder builder) {
  _builders[address] = std::move(builder);
  // Makes the next Get use the new builder; pointers to the old template become invalid here.
  _built.erase(address);
}

bool TemplateRegistry::Has(const std::string& address) const {
  return _builders.count(address) || GlobalTemplates().count(address);
}

const GameObject* TemplateRegistry::Get(const std::string& address) {
  if (auto it = _built.find(address); it != _built.end()) return it->second.get();
  Builder builder;
  if (auto it = _builders.find(address); it != _builders.end()) builder = it->second;
  else if (auto g = GlobalTemplates().find(address); g != GlobalTemplates().end()) builder = g->second;
  if (!builder) return nullptr;
  auto built = builder();
  const GameObject* raw = built.get();
  // A null result is not stored, so the builder runs again on the next Get.
  if (built) _built[address] = std::move(built);
  return raw;
}

}  // namespace engine
