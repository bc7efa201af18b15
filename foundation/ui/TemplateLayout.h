#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Korvane::Scripts::UI::TemplateLayout {

// Small steps the window templates are laid out with, on the 720 x 1280 frame.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 size, engine::Vector2 position = {});
// Fills the parent, inset by the margins.
engine::RectTransform* Stretch(engine::GameObject* go, engine::Vector2 insetMin = {}, engine::Vector2 insetMax = {});
// An image of the main atlas; nine-sliced unless `sliced` is false.
engine::Image* Picture(engine::GameObject* go, std::string_view sprite, bool sliced = true);
// A centred label that takes no taps.
engine::Label* Text(engine::GameObject* go, float fontSize, engine::Color color, bool wrap = true);

} // namespace Korvane::Scripts::UI::TemplateLayout
