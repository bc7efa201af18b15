#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

// Window and object templates by address ("Prefabs/MessageWindow.prefab"). A builder runs once per
// run; Instantiate copies what it built.
class TemplateRegistry {
 public:
  using Builder = std::function<std::unique_ptr<GameObject>()>;
  static void RegisterGlobal(const std::string& address, Builder builder);
  void Register(const std::string& address, Builder builder);
  bool Has(const std::string& address) const;
  // The built template (detached, never awake), or null for an unknown address.
  const GameObject* Get(const std::string& address);
  // Drops built templates nothing uses any more; they are rebuilt on the next Get.
  void Clear() { _built.clear(); }

 private:
  std::map<std::string, Builder> _builders;
  std::map<std::string, std::unique_ptr<GameObject>> _built;
};

}  // namespace engine
