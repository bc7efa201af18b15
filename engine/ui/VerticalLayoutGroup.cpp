/*
 * Stacks a group's active children from the top down. A layout pass gathers the children, sets
 * anchors and sizes while summing the heights, then uses that sum to align the stack and place
 * each child. The preferred height comes from the same gathering and height rules, and both share
 * a scratch child list that each refills before use.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void LayoutChildren(const GameObject* go, std::vector<RectTransform*>& out) {
  out.clear();
  if (!go) return;
  for (auto& c : go->children())
    if (c->activeSelf())
      if (auto* rt = RectTransform::Of(c.get())) out.push_back(rt);
}

// The label is tried before the image, so an object with both enabled takes the text height; when
// neither qualifies, the present rect height stands.
float ChildHeight(RectTransform* rt, bool control) {
  float h = rt->rect().height;
  if (!control) return h;
  GameObject* go = rt->gameObject();
  if (auto* label = go->GetComponent<Label>(); label && label->enabled()) return label->preferredHeight();
  if (auto* image = go->GetComponent<Image>(); image && image->enabled() && image->sprite() &&
                                               image->type() == Image::Type::Simple)
    return static_cast<float>(image->sprite()->height());
  return h;
}

}  // namespace

void VerticalLayoutGroup::Awake() {
  if (gameObject() && !RectTransform::Of(gameObject())) gameObject()->AddComponent<RectTransform>();
}

void VerticalLayoutGroup::OnEnable() {
  if (auto* rt = RectTransform::Of(gameObject())) rt->Attach(this);
}

void VerticalLayoutGroup::OnDisable() {
  if (auto* rt = RectTransform::Of(gameObject())) rt->Detach(this);
}

float VerticalLayoutGroup::preferredHeight() const {
  std::vector<RectTransform*>& children = _children;
  LayoutChildren(gameObject(), children);
  float total = _padding.top + _padding.bottom;
  for (size_t i = 0; i < children.size(); ++i) total += ChildHeight(children[i], _controlHeight) + (i ? _spacing : 0);
  return total;
}

void VerticalLayoutGroup::SetLayoutNow() {
  auto* self = RectTransform::Of(gameObject());
  if (!self) return;
  Rect area = self->rect();
  std::vector<RectTransform*>& children = _children;
  LayoutChildren(gameObject(), children);
  float innerWidth = area.width - _padding.left - _padding.right;

  // Sizes first: a label's preferred height depends on the width it is given.
  std::vector<float>& heights = _heights;
  heights.clear();
  float required = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* c = children[i];
    // With both anchors on one point the size delta is the child's actual size, so pinning comes
    // before sizes are set and read.
    c->SetAnchorMin({0, 1});
    c->SetAnchorMax({0, 1});
    if (_controlWidth) c->SetSizeDelta({innerWidth, c->sizeDelta().y});
    float h = ChildHeight(c, _controlHeight);
    if (_controlHeight) c->SetSizeDelta({c->sizeDelta().x, h});
    heights.push_back(h);
    required += h + (i ? _spacing : 0);
  }

  float available = area.height - _padding.top - _padding.bottom;
  // Spare height is shared out by the alignment factor: 100 available, 60 required and a factor of
  // 0.5 start the stack 20 below the top padding.
  float y = _padding.top + (available - required) * VerticalFactor(_childAlignment);
  float hf = HorizontalFactor(_childAlignment);
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* c = children[i];
    float w = c->sizeDelta().x, h = heights[i];
    Vector2 pivot = c->pivot();
    float x = _padding.left + (innerWidth - w) * hf;
    // `y` counts down from the top while the rect's axis points up, hence the minus: with y 10,
    // height 40 and pivot 0.5 the pivot lands at -30.
    c->SetAnchoredPosition({x + pivot.x * w, -(y + (1 - pivot.y) * h)});
    y += h + _spacing;
  }
}

}  // namespace engine
