/*
 * Links a component to its owning GameObject and to the engine's per-phase call lists. The default
 * Update, LateUpdate and OnApplicationPause call LeavePhase, which clears the phase's work flag
 * and has the engine drop the component from that list.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Owner, cloner, lifecycle flags and list slots keep their defaults, so the copy starts unowned
// and on no list, but it inherits which phases the source has already left.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {
  for (int p = 0; p < kComponentPhases; ++p) _hasWork[p] = other._hasWork[p];
}

Component::~Component() {
  if (OnPhaseList()) {
    if (auto* e = Engine::TryCurrent()) e->UnregisterEnabled(this);
  }
}

bool Component::OnPhaseList() const {
  for (int slot : _phaseSlot)
    if (slot >= 0) return true;
  return false;
}

void Component::LeavePhase(ComponentPhase phase) {
  _hasWork[static_cast<int>(phase)] = false;
  if (_phaseSlot[static_cast<int>(phase)] >= 0) {
    if (auto* e = Engine::TryCurrent()) e->LeavePhaseList(this, phase);
  }
}

void Component::Update() { LeavePhase(ComponentPhase::Update); }
void Component::LateUpdate() { LeavePhase(ComponentPhase::LateUpdate); }
void Component::OnApplicationPause(bool /*paused*/) { LeavePhase(ComponentPhase::ApplicationPause); }

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::tag() const {
  static const std::string empty;
  return _gameObject ? _gameObject->tag() : empty;
}

bool Component::CompareTag(std::string_view t) const { return _gameObject && _gameObject->CompareTag(t); }

void Component::SetEnabled(bool e) {
  if (_enabled == e) return;
  _enabled = e;
  // Without an owner only the flag changes.
  if (_gameObject) _gameObject->ReconcileComponent(this);
}

bool Component::isActiveAndEnabled() const {
  // _enableDelivered keeps this false until OnEnable has been called, even when the switch is
  // already on.
  return _enabled && _enableDelivered && _gameObject && _gameObject->activeInHierarchy();
}

std::unique_ptr<Component> Component::Clone() const {
  if (!_cloner) return nullptr;
  return _cloner(*this);
}

}  // namespace engine
