#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Stacks its active children top to bottom inside its rect, with padding and spacing, placed by
// childAlignment. The canvas pass lays them out every frame; SetLayoutNow does it at once.
// Controlling child width stretches each child to the inner width; controlling child height
// gives each child its preferred height: a label's text height, a simple image's sprite height,
// else the height it has. Children keep their anchors pinned to the group's top-left corner.
class VerticalLayoutGroup : public Component {
 public:
  VerticalLayoutGroup() = default;
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

  RectOffset padding() const { return _padding; }
  void SetPadding(RectOffset p) { _padding = p; }
  float spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a) { _childAlignment = a; }
  bool childControlWidth() const { return _controlWidth; }
  void SetChildControlWidth(bool on) { _controlWidth = on; }
  bool childControlHeight() const { return _controlHeight; }
  void SetChildControlHeight(bool on) { _controlHeight = on; }

  void SetLayoutNow();
  // Height of the stacked children with padding and spacing (what a scroll content needs).
  float preferredHeight() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RectOffset _padding;
  float _spacing = 0;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  bool _controlWidth = false;
  bool _controlHeight = false;
  // Reused by every pass, so a steady layout allocates nothing.
  mutable std::vector<RectTransform*> _children;
  mutable std::vector<float> _heights;
};

}  // namespace engine
