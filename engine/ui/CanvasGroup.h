#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Alpha, interactivity and ray blocking for a whole subtree. Values multiply (alpha) or combine
// (the flags must all be on) with the groups above, up to and including a group that ignores its
// parents. A non-interactable group still takes rays: it only stops its Selectables reacting.
class CanvasGroup : public Component {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup&) = default;

  float alpha() const { return _alpha; }
  void SetAlpha(float a) { _alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

  // The combined values that apply to an object (its own groups and its ancestors').
  static float InheritedAlpha(const GameObject* go);
  static bool InheritedInteractable(const GameObject* go);
  static bool InheritedBlocksRaycasts(const GameObject* go);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
