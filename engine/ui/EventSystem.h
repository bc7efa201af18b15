#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/device/FrameHookRegistration.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/InputAction.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class InputField;

// Keys the text fields react to; the front end maps its key codes onto these.
enum class Key { Backspace, Delete, Return, Escape, Left, Right, Home, End, Other };

// The one pointer and the keyboard of the run. The front end (and tests) feed raw input; in the
// input phase of each frame the queued input is handled in arrival order:
//  - pointer samples: raycast (UI graphics across canvases and world colliders seen by the main
//    camera, topmost first in drawing order: a world object lies above a camera canvas only with a
//    higher sorting layer and order, and below every overlay canvas), then exit/enter, move,
//    down, drag, up and click (click right after up, in the same frame, when released over the
//    object that took the press). Only the first hit receives events; a graphic with raycastTarget
//    off, or under a canvas group that does not block rays, lets the ray through. A world collider
//    counts only when its object or a parent has a pointer handler.
//  - the "Point"/"Press" input actions, updated before the pointer's UI events;
//  - text, IME composition and keys, for the text field being edited.
// Screen positions are pixels with the origin at the bottom-left corner, y up.
class EventSystem : public EngineService {
 public:
  EventSystem();
  ~EventSystem() override;
  static EventSystem& Current() { return Engine::Current().Service<EventSystem>(); }

  // ---- raw input ----
  // The pointer is at `screen`, pressed or not (a mouse move, press or release; a touch).
  void InjectPointer(Vector2 screen, bool pressed);
  // The pointer left the screen (the mouse left the window): everything it was over is exited;
  // a press in progress is released without a click.
  void InjectPointerExit();
  // Committed text (typed or pasted). Malformed UTF-8 is replaced, never trusted.
  void SubmitText(std::string_view utf8);
  // The IME's text being composed (shown after the caret, not yet part of the text); "" ends it.
  void SetComposition(std::string_view utf8);
  void SubmitKey(Key key);

  // ---- state, as of the last input phase ----
  bool pointerPresent() const { return _present; }
  Vector2 pointerPosition() const { return _position; }
  bool pointerPressed() const { return _pressed; }
  // Touches on the screen: 1 while the pointer is pressed, else 0.
  int touchCount() const { return _pressed ? 1 : 0; }
  bool pointerDownThisFrame() const;
  bool pointerUpThisFrame() const;
  // A key or the pointer went down this frame.
  bool anyKeyDownThisFrame() const;
  // Whether the pointer is over a UI graphic that takes rays.
  bool IsPointerOverGameObject() const { return _overUi; }

  float pixelDragThreshold() const { return _dragThreshold; }
  void SetPixelDragThreshold(float px) { _dragThreshold = px; }

  // Everything under a screen point that takes rays, topmost first (runs the canvas pass first).
  std::vector<RaycastResult> RaycastAll(Vector2 screen);

  GameObject* currentSelectedGameObject() const { return _selected.get(); }
  void SetSelectedGameObject(GameObject* go);
  // The text field being edited, if any: the front end turns its text input on while there is one.
  InputField* editingField() const;
  bool wantsTextInput() const { return editingField() != nullptr; }

  // Runs the queued input now (the input phase does this every frame).
  void Process();

  std::shared_ptr<InputAction::Registry> actionRegistry() const { return _actions; }

 private:
  struct PointerSample {
    Vector2 position;
    bool pressed;
  };
  struct PointerExit {};
  struct TextInput {
    std::string text;
  };
  struct Composition {
    std::string text;
  };
  struct KeyPress {
    Key key;
  };
  using Event = std::variant<PointerSample, PointerExit, TextInput, Composition, KeyPress>;

  void HandlePointer(Vector2 position, bool pressed);
  void HandleExit();
  void UpdateHover(GameObject* target);
  void Release(bool click);
  void RaycastInto(Vector2 screen, std::vector<RaycastResult>& out);
  void UpdateActions();

  std::vector<Event> _queue;
  bool _present = false;
  Vector2 _position{};
  bool _pressed = false;
  bool _overUi = false;
  int _downFrame = -1, _upFrame = -1, _keyFrame = -1;
  float _dragThreshold = 10;

  PointerEventData _data;
  std::vector<Ref<GameObject>> _hovered;  // the hovered object and its parents, deepest first
  Ref<GameObject> _press, _rawPress, _drag, _selected;
  std::vector<RaycastResult> _hits;
  std::vector<CanvasSystem::Hit> _uiHits;

  std::shared_ptr<InputAction::Registry> _actions;
  FrameHookRegistration _hook;
};

struct InputAction::Registry {
  std::vector<InputAction*> actions;  // null where one left during an update
  int iterating = 0;
  void Add(InputAction* a);
  void Remove(InputAction* a);
};

}  // namespace engine
