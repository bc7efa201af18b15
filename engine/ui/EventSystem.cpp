/*
 * Turns queued input into calls on the handler interfaces of components. The Inject and Submit
 * methods only queue; Process, hooked to the input phase of the frame, replays the queue in order,
 * pointer samples through HandlePointer, text and keys to the field being edited. HandlePointer
 * updates the actions, rebuilds the canvases, raycasts, brings hover up to date and then handles a
 * press, drag or release, passing the one shared _data to the handlers. A handler may destroy
 * objects, so what must outlast a call is kept in a Ref and read again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/TriggerSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDiagnostics.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// The dynamic_cast goes sideways from Component to an interface the concrete class also inherits.
// A disabled or inactive component counts as having no handler.
template <class H>
H* HandlerOf(Component* c) {
  if (!c->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<H*>(c);
}

template <class H>
bool Handles(const GameObject* go) {
  for (auto& c : go->components())
    if (HandlerOf<H>(c.get())) return true;
  return false;
}

// The object that takes an event of kind H: the nearest one from `go` up with a handler for it.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    if (Handles<H>(g)) return g;
  return nullptr;
}

// Sends an event to every handler of kind H on `go`; false when there was none.
template <class H, class F>
bool Execute(GameObject* go, F&& call) {
  if (!go || go->IsDestroyRequested()) return false;
  // Handles are collected first because a handler may destroy or disable components that come
  // later; each target is looked up and checked again just before its call.
  std::vector<std::shared_ptr<ObjectHandle>> targets;
  for (auto& c : go->components())
    if (HandlerOf<H>(c.get())) targets.push_back(c->Handle());
  for (auto& h : targets) {
    auto* c = static_cast<Component*>(h->target);
    if (!c || !c->isActiveAndEnabled()) continue;
    // Caught per handler, so one that throws neither keeps the event from the others nor stops the
    // rest of the queue.
    try {
      call(*dynamic_cast<H*>(c));
    } catch (...) {
      ReportError(std::current_exception(), "pointer event");
    }
  }
  // Tells whether handlers were found at the start, even if they were gone by their turn or threw.
  return !targets.empty();
}

// The object that took the event; null when none did, or when it died taking it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
  Ref<GameObject> target = GetEventHandler<H>(go);
  if (target) Execute<H>(target.get(), call);
  return target.get();
}

// Every event interface derives virtually from IEventSystemHandler, so a component with several of
// them still has a single such base and the cast is not ambiguous.
bool HasAnyHandler(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent())
    if (Handles<IEventSystemHandler>(g)) return true;
  return false;
}

}  // namespace

void InputAction::Registry::Add(InputAction* a) {
  if (std::find(actions.begin(), actions.end(), a) == actions.end()) actions.push_back(a);
}

void InputAction::Registry::Remove(InputAction* a) {
  // The slot is blanked rather than erased, because UpdateActions walks by index and an erase in
  // mid-walk would make it skip the next action. The blanks go once no walk is running.
  for (auto& p : actions)
    if (p == a) p = nullptr;
  if (!iterating) std::erase(actions, nullptr);
}

EventSystem::EventSystem()
    : _actions(std::make_shared<InputAction::Registry>()), _hook(FramePhase::Input, [this] { Process(); }) {}

EventSystem::~EventSystem() {
  // Actions outlive nothing here: cut them loose so they no longer point at us.
  _actions->actions.clear();
}

void EventSystem::InjectPointer(Vector2 screen, bool pressed) { _queue.emplace_back(PointerSample{screen, pressed}); }

void EventSystem::InjectPointerExit() { _queue.emplace_back(PointerExit{}); }

namespace {
std::string CleanInput(std::string_view text) {
  if (!utf8::IsValid(text))
    UiDiagnostics::WarnOnce("text input utf8", "text input with malformed UTF-8 arrived; the bad bytes became U+FFFD");
  return utf8::Sanitize(text);
}
}  // namespace

void EventSystem::SubmitText(std::string_view utf8) { _queue.emplace_back(TextInput{CleanInput(utf8)}); }

void EventSystem::SetComposition(std::string_view utf8) { _queue.emplace_back(Composition{CleanInput(utf8)}); }

void EventSystem::SubmitKey(Key key) { _queue.emplace_back(KeyPress{key}); }

// Compares a frame stamp instead of keeping a flag, so the answer turns false by itself when the
// frame count moves on.
bool EventSystem::pointerDownThisFrame() const {
  Engine* e = Engine::TryCurrent();
  return e && _downFrame == e->frameCount();
}

bool EventSystem::pointerUpThisFrame() const {
  Engine* e = Engine::TryCurrent();
  return e && _upFrame == e->frameCount();
}

bool EventSystem::anyKeyDownThisFrame() const {
  Engine* e = Engine::TryCurrent();
  return e && (_downFrame == e->frameCount() || _keyFrame == e->frameCount());
}

InputField* EventSystem::editingField() const {
  GameObject* go = _selected.get();
  if (!go) return nullptr;
  auto* field = go->GetComponent<InputField>();
  return field && field->isFocused() ? field : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = _selected.get();
  if (old == go) return;
  // Stored before any handler runs, so a handler that asks or selects something else works from
  // the new state.
  _selected = go;
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  // If OnDeselect moved the selection elsewhere, go is no longer selected and must not be told
  // that it is.
  if (go && _selected.get() == go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
  // Handlers may inject more input; that waits for the next frame.
  auto queue = std::move(_queue);
  // A moved-from container has no guaranteed contents, so it is emptied explicitly.
  _queue.clear();
  // Samples are not merged: a press and a release queued in the same frame still give a down and
  // an up.
  for (auto& ev : queue) {
    if (auto* p = std::get_if<PointerSample>(&ev)) {
      HandlePointer(p->position, p->pressed);
    } else if (std::holds_alternative<PointerExit>(ev)) {
      HandleExit();
    } else if (auto* t = std::get_if<TextInput>(&ev)) {
      // The field is looked up for each event, since an earlier one in the queue may have moved
      // the selection. Without a field being edited the text is dropped.
      if (InputField* f = editingField()) f->InsertText(t->text);
    } else if (auto* c = std::get_if<Composition>(&ev)) {
      if (InputField* f = editingField()) f->SetCompositionText(c->text);
    } else if (auto* k = std::get_if<KeyPress>(&ev)) {
      _keyFrame = Engine::Current().frameCount();
      if (InputField* f = editingField()) f->HandleKey(k->key);
    }
  }
  // Things move under a resting pointer too: keep enter/exit current.
  if (queue.empty() && _present) HandlePointer(_position, _pressed);
}

void EventSystem::UpdateActions() {
  int frame = Engine::Current().frameCount();
  // The local shared_ptr keeps the registry alive for the whole walk.
  auto registry = _actions;
  ++registry->iterating;
  // The size is read again at each turn, so an action added during the walk is updated in the same
  // pass.
  for (size_t i = 0; i < registry->actions.size(); ++i)
    if (InputAction* a = registry->actions[i]) a->Update(_position, _pressed, frame);
  // Only the outermost walk erases the blanks; a nested one would shift the slots under the walk
  // around it.
  if (--registry->iterating == 0) std::erase(registry->actions, nullptr);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
  CanvasSystem::Current().Rebuild();
  std::vector<RaycastResult> out;
  RaycastInto(screen, out);
  return out;
}

// Reads the canvas list as the last pass left it, so callers run Rebuild first.
void EventSystem::RaycastInto(Vector2 screen, std::vector<RaycastResult>& out) {
  out.clear();
  _uiHits.clear();
  CanvasSystem::Current().Raycast(screen, _uiHits);

  // World colliders seen through the main camera, topmost first: drawn later is hit first, by
  // sorting layer, then order, then nearer the camera.
  struct WorldHit {
    Collider2D* collider;
    int layer, order;
  };
  std::vector<WorldHit> world;
  Vector3 worldPoint{};
  Camera* cam = Camera::main();
  if (auto* triggers = Engine::Current().TryService<TriggerSystem>(); triggers && cam) {
    Rect area = cam->pixelRect();
    if (screen.x >= area.xMin() && screen.x <= area.xMax() && screen.y >= area.yMin() && screen.y <= area.yMax()) {
      worldPoint = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
      for (Collider2D* c : triggers->OverlapPointAll({worldPoint.x, worldPoint.y})) {
        // A collider with no handler on it or above it is left out, so it does not hide what lies
        // behind it.
        if (!HasAnyHandler(c->gameObject())) continue;
        auto* r = c->gameObject()->GetComponent<Renderer>();
        world.push_back({c, r ? static_cast<int>(r->sortingLayer()) : static_cast<int>(SortingLayer::Default),
                         r ? r->sortingOrder() : 0});
      }
      // Stable, so hits equal in layer and order keep the sequence OverlapPointAll gave them.
      std::stable_sort(world.begin(), world.end(), [](const WorldHit& a, const WorldHit& b) {
        return a.layer != b.layer ? a.layer > b.layer : a.order > b.order;
      });
    }
  }

  auto addWorld = [&](const WorldHit& w) {
    RaycastResult r;
    r.collider = w.collider;
    r.gameObject = w.collider->gameObject();
    r.camera = cam;
    r.worldPosition = {worldPoint.x, worldPoint.y, w.collider->transform()->position().z};
    r.screenPosition = screen;
    out.push_back(r);
  };
  // The world sits among the camera canvases as the renderer draws it: above a canvas only with a
  // higher (layer, order); on a tie the canvas is drawn over it. Overlay canvases cover everything.
  std::size_t next = 0;
  // Merges two lists that both run topmost first. With world orders 5 and 2 and one canvas hit of
  // order 2 on the same layer, 5 goes in before the canvas hit and 2 after it.
  for (auto& h : _uiHits) {
    if (!h.batch->overlay)
      while (next < world.size() && (world[next].layer != h.batch->sortingLayer
                                         ? world[next].layer > h.batch->sortingLayer
                                         : world[next].order > h.batch->sortingOrder))
        addWorld(world[next++]);
    RaycastResult r;
    r.graphic = h.element->graphic;
    r.gameObject = r.graphic->gameObject();
    r.canvas = h.element->rootCanvas;
    r.camera = r.canvas ? r.canvas->eventCamera() : nullptr;
    r.worldPosition = h.worldPosition;
    r.screenPosition = screen;
    out.push_back(r);
  }
  while (next < world.size()) addWorld(world[next++]);
}

void EventSystem::UpdateHover(GameObject* target) {
  GameObject* current = _hovered.empty() ? nullptr : _hovered.front().get();
  // A destroyed front object reads as null and would pass for a null target. The second test lets
  // that case through, so the parents still listed get their exits.
  if (current == target && (target || _hovered.empty())) return;

  std::vector<GameObject*> chain;
  for (GameObject* g = target; g; g = g->parent()) chain.push_back(g);
  // The deepest object both the old and the new chain share stays entered.
  GameObject* common = nullptr;
  for (GameObject* g : chain) {
    if (std::any_of(_hovered.begin(), _hovered.end(), [g](const Ref<GameObject>& r) { return r.get() == g; })) {
      common = g;
      break;
    }
  }
  auto old = std::move(_hovered);
  _hovered.clear();
  // During the exits this names the object being left; it changes to the new target before the
  // enters.
  _data.pointerEnter = current;
  // Both chains run from the deepest object up, so stopping at the common one leaves its parents
  // entered too. Moving between two buttons of one panel, the first gets an exit, the second an
  // enter and the panel neither.
  for (auto& r : old) {
    GameObject* g = r.get();
    if (!g) continue;
    if (g == common) break;
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(_data); });
  }
  std::vector<Ref<GameObject>> refs;
  for (GameObject* g : chain) refs.emplace_back(g);
  _hovered = refs;
  _data.pointerEnter = target;
  // Walks the local copy, so a handler that causes _hovered to change does not disturb the loop.
  for (auto& r : refs) {
    GameObject* g = r.get();
    if (!g) continue;
    if (g == common) break;
    Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
  }
}

void EventSystem::HandlePointer(Vector2 position, bool pressed) {
  Engine& engine = Engine::Current();
  const int frame = engine.frameCount();
  // The first sample after an absence has no delta, so a stale position cannot count as movement.
  Vector2 delta = _present ? position - _position : Vector2{};
  bool moved = delta.x != 0 || delta.y != 0;
  bool wasPressed = _pressed;
  _present = true;
  _position = position;
  _pressed = pressed;
  // Actions see the new position and button state before any handler of this sample runs.
  UpdateActions();

  CanvasSystem::Current().Rebuild();
  RaycastInto(position, _hits);
  RaycastResult hit = _hits.empty() ? RaycastResult{} : _hits.front();
  _overUi = hit.graphic != nullptr;
  GameObject* target = hit.gameObject;
  // Each round of handlers below may destroy the target, so the raw pointer is refreshed from this
  // Ref before its next use.
  auto targetRef = Ref<GameObject>(target);

  _data.position = position;
  _data.delta = delta;
  _data.button = PointerEventData::InputButton::Left;
  _data.pointerCurrentRaycast = hit;

  UpdateHover(target);
  target = targetRef.get();
  if (moved) {
    std::vector<Ref<GameObject>> hovered = _hovered;
    for (auto& r : hovered)
      if (GameObject* g = r.get()) Execute<IPointerMoveHandler>(g, [&](IPointerMoveHandler& h) { h.OnPointerMove(_data); });
    target = targetRef.get();
  }

  if (pressed && !wasPressed) {
    _downFrame = frame;
    _data.pressPosition = position;
    _data.pointerPressRaycast = hit;
    _data.eligibleForClick = true;
    _data.dragging = false;
    // Reset at every press before the handlers run, so one that clears it in
    // OnInitializePotentialDrag affects this press only.
    _data.useDragThreshold = true;
    _data.clickCount = 1;
    // A press away from the selected object ends its selection (a text field stops editing).
    if (GetEventHandler<ISelectHandler>(target) != _selected.get()) SetSelectedGameObject(nullptr);
    target = targetRef.get();
    _data.rawPointerPress = target;
    GameObject* pressGo = ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    target = targetRef.get();
    // With no down handler to take the press, the nearest click handler does, so a component that
    // handles only clicks can still match in Release.
    if (!pressGo) pressGo = GetEventHandler<IPointerClickHandler>(target);
    _press = pressGo;
    _rawPress = target;
    _data.pointerPress = _press.get();
    // Looked up apart from the press: on a button inside a draggable list, the button can hold the
    // press while the list is the drag target.
    _drag = GetEventHandler<IDragHandler>(target);
    _data.pointerDrag = _drag.get();
    if (GameObject* d = _drag.get())
      Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
  } else if (pressed && wasPressed) {
    GameObject* d = _drag.get();
    if (d && moved) {
      if (!_data.dragging) {
        Vector2 travel = position - _data.pressPosition;
        // Travel is measured from the press position, not the last sample, and compared squared to
        // spare a root: with a threshold of 10, a travel of (6, 8) gives 100 >= 100 and starts the
        // drag.
        if (!_data.useDragThreshold || travel.sqrMagnitude() >= _dragThreshold * _dragThreshold) {
          _data.pointerDrag = d;
          Execute<IBeginDragHandler>(d, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
          // Set after the begin handlers, so they still see false. The first OnDrag follows in the
          // same sample.
          _data.dragging = true;
          // The drag takes the pointer over: what took the press lets go and gets no click.
          if (GameObject* p = _press.get(); p && p != _drag.get()) {
            // Clearing _press afterwards keeps Release from sending a second up. An object that
            // takes both press and drag skips this branch and stays eligible for a click.
            Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            _data.eligibleForClick = false;
            _press = nullptr;
            _rawPress = nullptr;
          }
        }
      }
      if (_data.dragging)
        if (GameObject* dd = _drag.get()) Execute<IDragHandler>(dd, [&](IDragHandler& h) { h.OnDrag(_data); });
    }
  } else if (!pressed && wasPressed) {
    Release(true);
  }
}

// The order is up, click, end of drag. The press and drag fields are cleared only after that, so
// the handlers can still read them.
void EventSystem::Release(bool click) {
  _upFrame = Engine::Current().frameCount();
  GameObject* pressGo = _press.get();
  _data.pointerPress = pressGo;
  if (pressGo) Execute<IPointerUpHandler>(pressGo, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
  pressGo = _press.get();
  if (click && pressGo && _data.eligibleForClick) {
    // Only when the release is over the object that took the press (or one of its children).
    GameObject* current = _hovered.empty() ? nullptr : _hovered.front().get();
    // The click handler is searched from the hovered object upwards and must be the very object
    // that took the press. A child that took the press with a down handler alone therefore yields
    // no click on its parent.
    if (current && GetEventHandler<IPointerClickHandler>(current) == pressGo)
      Execute<IPointerClickHandler>(pressGo, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
  }
  if (_data.dragging)
    if (GameObject* d = _drag.get()) Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
  _press = nullptr;
  _rawPress = nullptr;
  _drag = nullptr;
  _data.pointerPress = nullptr;
  _data.rawPointerPress = nullptr;
  _data.pointerDrag = nullptr;
  _data.dragging = false;
  _data.eligibleForClick = false;
}

void EventSystem::HandleExit() {
  if (!_present) return;
  bool wasPressed = _pressed;
  // Cleared before the actions update, so they see the button let go at the last known position.
  _pressed = false;
  UpdateActions();
  UpdateHover(nullptr);
  // A pointer that leaves while pressed still gives its up and end of drag, so no handler is left
  // waiting, but never a click.
  if (wasPressed) Release(false);
  // Stops Process from replaying the resting pointer, and makes the next sample start with a zero
  // delta.
  _present = false;
  _overUi = false;
}

}  // namespace engine
