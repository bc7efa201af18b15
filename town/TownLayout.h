#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Town {

// The pieces the town's scene and window templates are laid out from, on the 720 x 1280 frame:
// cocoa ink on cream, the UI kit's pictures.
class TownLayout {
public:
    TownLayout() = delete;

    static constexpr engine::Color Ink{0.29f, 0.18f, 0.10f, 1};
    static constexpr engine::Color Dim{0.12f, 0.07f, 0.03f, 0.6f};

    struct Window {
        engine::GameObject* root;
        UI::WindowController* controller;
        engine::Image* background;
        engine::RectTransform* panel;
    };
    // A window filling its parent: the dim (its controller's background) and a framed panel.
    static Window Shell(engine::GameObject* root, engine::Vector2 panelSize, engine::Vector2 panelPosition = {});

    // An atlas picture that takes no taps.
    static engine::Image* Icon(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, std::string_view sprite = {});
    // A label with a fixed text (a term when `key` is set) that takes no taps.
    static engine::Label* Line(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, float fontSize, std::string_view key = {},
                               engine::Color color = Ink);
    static UI::CustomButton* Button(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size, std::string_view sprite, std::string_view key,
                                    float fontSize = 32, engine::Label** label = nullptr);
    // The round close button of a window's corner.
    static UI::CustomButton* CloseButton(engine::Transform* parent, engine::Vector2 position);
    // A vertical recycling list: viewport, mask, scroll, scroller and its controller.
    static Store::ScrollerController* List(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                           engine::Vector2 size);
};

} // namespace Korvane::Scripts::Scenes::Town
