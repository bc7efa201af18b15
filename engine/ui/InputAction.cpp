/*
 * Turns the pointer state passed to Update into started, performed and canceled callbacks. Enable
 * registers the action and takes the pointer as it stands for a baseline; Update compares with
 * that, stores the new state and then raises through Raise. A callback may disable or destroy the
 * action, so what follows one depends on Raise's answer.
 */
#include "engine/ui/InputAction.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

int InputAction::Callbacks::Add(Callback fn) {
  int id = _next++;
  _items.emplace_back(id, std::move(fn));
  return id;
}

void InputAction::Callbacks::Remove(int id) {
  std::erase_if(_items, [id](const auto& p) { return p.first == id; });
}

void InputAction::Callbacks::Invoke(CallbackContext& ctx) const {
  // A callback may add or remove callbacks: run a copy.
  auto items = _items;
  // A callback removed during this pass still runs in it, and one added waits for the next. An
  // exception is reported without stopping the rest.
  for (auto& [id, fn] : items) {
    try {
      if (fn) fn(ctx);
    } catch (...) {
      ReportError(std::current_exception(), "InputAction callback");
    }
  }
}

InputAction::InputAction(std::string name, InputBinding binding) : _name(std::move(name)), _binding(binding) {}

// _alive is not copied: a shared flag would make the end of one action look like the end of the
// other.
InputAction::InputAction(const InputAction& other) : _name(other._name), _binding(other._binding) {}

InputAction& InputAction::operator=(const InputAction& other) {
  if (this == &other) return *this;
  Disable();
  _name = other._name;
  _binding = other._binding;
  // This resets the id counter too, so ids handed out earlier must not be used for removal
  // afterwards.
  started = {};
  performed = {};
  canceled = {};
  return *this;
}

InputAction::~InputAction() {
  *_alive = false;
  Disable();
}

void InputAction::Enable() {
  if (_enabled) return;
  auto registry = EventSystem::Current().actionRegistry();
  registry->Add(this);
  // Held weakly, so an action that outlives the registry just skips the removal in Disable.
  _registry = registry;
  _enabled = true;
  _phase = InputActionPhase::Waiting;
  // Start from the pointer as it is, so a press held before enabling does not read as new.
  const EventSystem& es = EventSystem::Current();
  _position = es.pointerPosition();
  _pressed = es.pointerPressed();
  // With no value yet, the first Update of a position action raises its callbacks even if the
  // pointer has not moved.
  _hasValue = false;
}

void InputAction::Disable() {
  if (!_enabled) return;
  if (auto registry = _registry.lock()) registry->Remove(this);
  _registry.reset();
  _enabled = false;
  _pressed = false;
}

bool InputAction::WasPressedThisFrame() const {
  Engine* e = Engine::TryCurrent();
  return _enabled && e && _pressFrame == e->frameCount();
}

bool InputAction::WasReleasedThisFrame() const {
  Engine* e = Engine::TryCurrent();
  return _enabled && e && _releaseFrame == e->frameCount();
}

bool InputAction::Raise(const Callbacks& which, InputActionPhase phase) {
  _phase = phase;
  CallbackContext ctx{this, phase};
  // This share keeps the flag readable if a callback destroys the action; the test below then
  // stops before it reads a member.
  auto alive = _alive;
  which.Invoke(ctx);
  return *alive && _enabled;
}

void InputAction::Update(Vector2 position, bool pressed, int frame) {
  if (!_enabled) return;
  if (_binding == InputBinding::PointerPosition) {
    if (position == _position && _hasValue) return;
    _position = position;
    bool first = !_hasValue;
    _hasValue = true;
    if (first && !Raise(started, InputActionPhase::Started)) return;
    Raise(performed, InputActionPhase::Performed);
    return;
  }
  if (pressed == _pressed) return;
  _pressed = pressed;
  if (pressed) {
    _pressFrame = frame;
    // A callback can disable and enable the action again, so still enabled does not imply still
    // pressed.
    if (!Raise(started, InputActionPhase::Started) || !_pressed) return;
    Raise(performed, InputActionPhase::Performed);
  } else {
    _releaseFrame = frame;
    if (Raise(canceled, InputActionPhase::Canceled)) _phase = InputActionPhase::Waiting;
  }
}

}  // namespace engine
