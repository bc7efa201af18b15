#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class InputAction;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What an action reads from the one pointer (the mouse is the finger).
enum class InputBinding {
  PointerPosition,  // a Vector2 value: the pointer's screen position
  PointerPress,     // a button: 1 while pressed
};

// An input action bound to the pointer, as the game's components declare them ("Point" and
// "Press"). Disabled until Enable(). While enabled, the event system updates it in the input phase
// of each frame and raises its callbacks:
//   a button: started and performed when the press begins, canceled when it ends;
//   a value: started at the first change, performed at every change.
// A disabled action reads as zero. Copying (Instantiate) gives a disabled action with the same
// binding and no callbacks. An action unregisters itself when destroyed.
class InputAction {
 public:
  struct CallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    template <class T>
    T ReadValue() const {
      return action->ReadValue<T>();
    }
  };
  using Callback = std::function<void(CallbackContext&)>;

  // Callbacks of one kind, removable by the id Add returns.
  class Callbacks {
   public:
    int Add(Callback fn);
    void Remove(int id);
    void Invoke(CallbackContext& ctx) const;
    bool empty() const { return _items.empty(); }

   private:
    std::vector<std::pair<int, Callback>> _items;
    int _next = 1;
  };

  InputAction(std::string name, InputBinding binding);
  InputAction(const InputAction& other);
  InputAction& operator=(const InputAction& other);
  ~InputAction();

  // The "Point" (pointer position) and "Press" (pointer button) actions.
  static InputAction Point() { return InputAction("Point", InputBinding::PointerPosition); }
  static InputAction Press() { return InputAction("Press", InputBinding::PointerPress); }

  const std::string& name() const { return _name; }
  InputBinding binding() const { return _binding; }
  bool enabled() const { return _enabled; }
  void Enable();
  void Disable();
  InputActionPhase phase() const { return _enabled ? _phase : InputActionPhase::Disabled; }

  // Vector2 for a position, float (0 or 1) for a press.
  template <class T>
  T ReadValue() const;
  bool IsPressed() const { return _enabled && _pressed; }
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;

  Callbacks started;
  Callbacks performed;
  Callbacks canceled;

  // ---- called by the event system ----
  void Update(Vector2 position, bool pressed, int frame);

  struct Registry;

 private:
  // False when the action was destroyed or disabled by a callback.
  bool Raise(const Callbacks& which, InputActionPhase phase);

  std::string _name;
  InputBinding _binding;
  bool _enabled = false;
  InputActionPhase _phase = InputActionPhase::Waiting;
  Vector2 _position{};
  bool _pressed = false;
  bool _hasValue = false;
  int _pressFrame = -1, _releaseFrame = -1;
  std::weak_ptr<Registry> _registry;
  // Reads false once this action is gone, so an update survives a callback that destroys it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <>
inline Vector2 InputAction::ReadValue<Vector2>() const {
  return _enabled && _binding == InputBinding::PointerPosition ? _position : Vector2{};
}
template <>
inline float InputAction::ReadValue<float>() const {
  return _enabled && _binding == InputBinding::PointerPress && _pressed ? 1.f : 0.f;
}

}  // namespace engine
