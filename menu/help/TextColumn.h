#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

namespace Korvane::Scripts::Scenes::Menu {

// Stacks text blocks top-down in the scroll views of the menu's read-only windows, each as tall
// as its wrapped text.
namespace TextColumn {

// Gives each label the height its text takes at its width, stacks them from the top of `node`
// with `gap` between, and makes `node` that tall plus `bottom`.
void Stack(engine::Transform* node, const std::vector<engine::Label*>& labels, float gap, float bottom);
// Stacks the active children of a scroll content from its top and makes it as tall as they are.
void Arrange(engine::Transform* content, float gap = 0);
// Takes the children there now out of the view and destroys them at the end of the frame; what
// is made under `parent` afterwards stays.
void DestroyChildren(engine::Transform* parent);
// On the next frame, once the rows are laid out, the view shows the top.
void ScrollToTopNextFrame(engine::ScrollRect* scrollRect, engine::CancellationToken token);

} // namespace TextColumn

} // namespace Korvane::Scripts::Scenes::Menu
