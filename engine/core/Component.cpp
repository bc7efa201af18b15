#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _hasUpdate(other._hasUpdate), _hasLateUpdate(other._hasLateUpdate) {}

Component::~Component() {
  if (_updateSlot >= 0) {
    if (auto* e = Engine::TryCurrent()) e->UnregisterEnabled(this);
  }
}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::tag() const {
  static const std::string empty;
  return _gameObject ? _gameObject->tag() : empty;
}

bool Component::CompareTag(std::string_view t) const { return _gameObject && _gameObject->CompareTag(t); }

void Component::SetEnabled(bool e) {
  if (_enabled == e) return;
  _enabled = e;
  if (_gameObject) _gameObject->ReconcileComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return _enabled && _enableDelivered && _gameObject && _gameObject->activeInHierarchy();
}

std::unique_ptr<Component> Component::Clone() const {
  if (!_cloner) return nullptr;
  return _cloner(*this);
}

}  // namespace engine
