/*
 * Lays out text columns by hand, in two levels: Stack sizes one block from its labels, then
 * Arrange places finished blocks under each other and sizes the content around them. Both measure
 * downward from the top edge and write the total into the height of their own node, leaving its
 * width alone. DestroyChildren and ScrollToTopNextFrame cover the steps before and after, clearing
 * old rows and showing the top.
 */
#include "menu/help/TextColumn.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::Scenes::Menu::TextColumn {

namespace {

// With both anchors on one point, sizeDelta is the size itself, and with the pivot on the top edge
// a position of -y puts that edge y below the parent's top.
void PinToTop(engine::RectTransform* rt) {
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetPivot({0.5f, 1});
}

} // namespace

void Stack(engine::Transform* node, const std::vector<engine::Label*>& labels, float gap, float bottom) {
    float y = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        auto* rt = labels[i]->rectTransform();
        PinToTop(rt);
        const float width = rt->sizeDelta().x;
        rt->SetAnchoredPosition({0, -y});
        // Rounded up so that a fraction of a unit can't cut off the last line.
        const float height = std::ceil(labels[i]->preferredHeight());
        rt->SetSizeDelta({width, height});
        // The gap goes only between labels. Heights of 30.2 and 100 with a gap of 8 and a bottom
        // of 28 give 31 + 8 + 100 + 28 = 167; with no labels the node is just as tall as bottom.
        y += height + (i + 1 < labels.size() ? gap : 0);
    }
    auto* own = node->gameObject()->GetComponent<engine::RectTransform>();
    own->SetSizeDelta({own->sizeDelta().x, y + bottom});
}

void Arrange(engine::Transform* content, float gap) {
    float y = 0;
    bool first = true;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Transform* child = content->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        auto* rt = child->gameObject()->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        // Goes by the first child placed, not by index 0, since the children before it may have
        // been skipped.
        if (!first) y += gap;
        first = false;
        PinToTop(rt);
        rt->SetAnchoredPosition({0, -y});
        y += rt->sizeDelta().y;
    }
    auto* own = content->gameObject()->GetComponent<engine::RectTransform>();
    own->SetSizeDelta({own->sizeDelta().x, y});
}

void DestroyChildren(engine::Transform* parent) {
    // Collects the children first, so the loop that removes them doesn't depend on a child list
    // that may change under it.
    std::vector<engine::Transform*> now;
    for (int i = 0; i < parent->childCount(); ++i) now.push_back(parent->GetChild(i));
    for (engine::Transform* child : now) {
        child->gameObject()->SetActive(false);
        engine::Destroy(child->gameObject());
    }
}

void ScrollToTopNextFrame(engine::ScrollRect* scrollRect, engine::CancellationToken token) {
    // The lambda captures nothing, because it is gone before the coroutine resumes; the Ref and
    // the token are parameters and so live in the coroutine's frame. The Ref is tested again after
    // the wait, as the view may have disappeared by then.
    [](engine::Ref<engine::ScrollRect> scroll, engine::CancellationToken token) -> engine::Task<> {
        co_await engine::NextFrame(token);
        if (scroll) scroll->SetVerticalNormalizedPosition(1);
    }(scrollRect, std::move(token))
                                                             .Forget();
}

} // namespace Korvane::Scripts::Scenes::Menu::TextColumn
