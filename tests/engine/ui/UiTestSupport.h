/*
 * Builds small UI scenes for tests and records the pointer events that reach them. A test makes an
 * overlay canvas, hangs rects or images under its transform, and attaches a listener to the
 * objects it wants to watch. Listeners given the same vector append to it in the order their
 * handlers run, so one list shows the sequence across several objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

namespace engine::testing {

// A UI object whose rect's bottom-left corner sits at `pos` of its parent's bottom-left corner;
// under a 720 x 1280 overlay canvas, `pos` and `size` are screen pixels.
inline RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  // Both anchors lie on the same point, so the size delta is the whole size and does not stretch
  // with the parent.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

inline Image* MakeImage(Transform* parent, const std::string& name, Vector2 pos, Vector2 size) {
  return MakeRect(parent, name, pos, size)->gameObject()->AddComponent<Image>();
}

inline Canvas* MakeOverlayCanvas(const std::string& name = "Canvas", int order = 0) {
  GameObject* go = GameObject::Create(name);
  auto* c = go->AddComponent<Canvas>();
  c->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  c->SetSortingOrder(order);
  c->UpdatePlacement();
  return c;
}

// Writes every pointer event it gets to a shared log as "<name>:<event>".
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerMoveHandler {
 public:
  // Not owned, and must outlive this component. While it is null, events are dropped.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerMove(PointerEventData&) override { Add("move"); }

 private:
  void Add(const char* what) {
    if (log) log->push_back(gameObject()->name() + ":" + what);
  }
};

// Keeps the address of `log`, so declare the vector where it outlives the object, or at least the
// last event sent to it.
inline PointerLog* Listen(GameObject* go, std::vector<std::string>& log) {
  auto* l = go->AddComponent<PointerLog>();
  l->log = &log;
  return l;
}

}  // namespace engine::testing
