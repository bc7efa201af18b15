#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Menu {

// The frame the menu's window templates are laid out in, on the 720 x 1280 frame: an own canvas
// above the screens, the dim, a panel with a title and a close button in its top-right corner.
class MenuWindowLayout {
public:
    MenuWindowLayout() = delete;

    // Menu windows sit below the kit's dialogs, so a message opened from a window shows above it;
    // a window opened over another sits one step higher.
    static constexpr int WindowSortingOrder = 60;
    static constexpr int OverWindowSortingOrder = 70;
    static constexpr engine::Color Ink{0.29f, 0.18f, 0.10f, 1};
    static constexpr engine::Color Paper{0.98f, 0.93f, 0.82f, 1};

    struct Shell {
        std::unique_ptr<engine::GameObject> root;
        engine::Transform* panel = nullptr;
        UI::WindowController* controller = nullptr;
        UI::CustomButton* closeButton = nullptr;
    };
    // `titleKey` empty: no title.
    static Shell Build(const std::string& name, engine::Vector2 panelSize, std::string_view titleKey,
                       int sortingOrder = WindowSortingOrder);

    struct Scroll {
        engine::ScrollRect* scrollRect = nullptr;
        engine::RectTransform* content = nullptr;
    };
    // A masked vertical scroll view; its content is anchored to the top and as wide as the view.
    static Scroll ScrollView(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                             engine::Vector2 size);

    // A left-aligned label with wrapping.
    static engine::Label* LeftText(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size, float fontSize, std::string_view text = {});
};

} // namespace Korvane::Scripts::Scenes::Menu
