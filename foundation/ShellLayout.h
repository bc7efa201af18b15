#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Common {

// The pieces the app shell's screens are laid out from, on the 720 x 1280 frame (origin at its
// centre): cocoa ink on cream, the UI kit's pictures.
class ShellLayout {
public:
    ShellLayout() = delete;

    static constexpr engine::Color Ink{0.29f, 0.18f, 0.10f, 1};
    static constexpr engine::Color Cream{1.0f, 0.95f, 0.85f, 1};

    // A main camera with this background, and a screen canvas it shows.
    static engine::Transform* CameraAndCanvas(engine::Color background, engine::Camera** camera = nullptr);
    static engine::RectTransform* Node(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size);
    static engine::RectTransform* Stretch(engine::Transform* parent, const std::string& name);
    // An atlas picture; nine-sliced when `sliced`.
    static engine::Image* Picture(engine::RectTransform* node, std::string_view sprite, bool sliced = false);
    // A centred label that lets taps through.
    static engine::Label* Text(engine::RectTransform* node, std::string_view text, float fontSize,
                               engine::Color color = Ink);
    // A label that shows a term, in the current language.
    static engine::Label* Term(engine::RectTransform* node, std::string_view key, float fontSize,
                               engine::Color color = Ink);
    // A kit button with a centred label showing the term `key` (none when empty).
    static UI::CustomButton* Button(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size, std::string_view sprite, std::string_view key,
                                    float fontSize, engine::Label** label = nullptr);
};

} // namespace Korvane::Scripts::Scenes::Common
