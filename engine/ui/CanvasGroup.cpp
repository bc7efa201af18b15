/*
 * Attaches an enabled group to its object's RectTransform, and works out inherited values by
 * walking up the parents at each call, with nothing cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Awake() {
  if (gameObject() && !RectTransform::Of(gameObject())) gameObject()->AddComponent<RectTransform>();
}

void CanvasGroup::OnEnable() {
  if (auto* rt = RectTransform::Of(gameObject())) rt->Attach(this);
}

void CanvasGroup::OnDisable() {
  if (auto* rt = RectTransform::Of(gameObject())) rt->Detach(this);
}

namespace {
// Stops when f returns false, or after a group that ignores its parents, which is itself still
// counted.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
  for (const GameObject* g = go; g; g = g->parent()) {
    auto* rt = RectTransform::Of(g);
    CanvasGroup* group = rt ? rt->canvasGroup() : nullptr;
    if (!group) continue;
    if (!f(*group)) return;
    if (group->ignoreParentGroups()) return;
  }
}
}  // namespace

float CanvasGroup::InheritedAlpha(const GameObject* go) {
  float a = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::InheritedInteractable(const GameObject* go) {
  bool on = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    // The first group that is off ends the walk, since no group above could turn the flag on
    // again.
    on = g.interactable();
    return on;
  });
  return on;
}

bool CanvasGroup::InheritedBlocksRaycasts(const GameObject* go) {
  bool on = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    on = g.blocksRaycasts();
    return on;
  });
  return on;
}

}  // namespace engine
