#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store::WindowParts {

// The pieces the store's window templates are laid out with, on the 720 x 1280 frame.
constexpr engine::Color Ink{0.29f, 0.18f, 0.10f, 1};
constexpr engine::Color Dim{0.12f, 0.07f, 0.03f, 0.6f};
// Above the scene and the tab bar, below the dialogs and short messages.
constexpr int WindowSortingOrder = 50;

// A window's own canvas on `root`, above the scene and the tab bar: a window opened beside an
// object of the store's world (the adviser's menu and what it opens) is drawn and tapped only
// through it.
engine::Canvas* WindowCanvas(engine::GameObject* root);

struct Frame {
    std::unique_ptr<engine::GameObject> root;
    UI::WindowController* controller = nullptr;
    engine::GameObject* panel = nullptr;
};

// A window of its own canvas: a dim that takes the background taps and a framed panel, wired to
// the root's window controller. `Window` is added to the root after the controller.
Frame WindowFrame(std::string_view name, engine::Vector2 panelSize, engine::Vector2 panelPosition = {});
template <class Window>
Window* AddWindow(Frame& frame) { return frame.root->AddComponent<Window>(); }

engine::GameObject* Node(engine::GameObject* parent, std::string_view name, engine::Vector2 size,
                         engine::Vector2 position = {});
engine::Image* Picture(engine::GameObject* parent, std::string_view name, std::string_view sprite, engine::Vector2 size,
                       engine::Vector2 position = {}, bool sliced = false);
engine::Label* Text(engine::GameObject* parent, std::string_view name, engine::Vector2 size, engine::Vector2 position,
                    float fontSize, const std::string& text = {},
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
UI::CustomButton* Button(engine::GameObject* parent, std::string_view name, std::string_view sprite, engine::Vector2 size,
                         engine::Vector2 position, const std::string& text = {}, float fontSize = 32);
// The round close button at the panel's top-right corner.
UI::CustomButton* CloseButton(engine::GameObject* panel);
// The panel's title across its top.
engine::Label* Title(engine::GameObject* panel, const std::string& text);

// A vertical list: a masked view with its content, list scroller and scroller controller.
ScrollerController* ListView(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position);
// A masked scroll view over a label pinned to its top.
engine::ScrollRect* TextScrollView(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position,
                                   float fontSize, engine::Label** label);

// A detached cell root of the list's width and `height`, anchored across its row.
std::unique_ptr<engine::GameObject> CellRoot(std::string_view name, float height);

} // namespace Korvane::Scripts::Scenes::Store::WindowParts

namespace Korvane::Scripts::Scenes::Store::WindowParts {
// Puts the text in the scroll view's label, makes the content as tall as the text (at least the
// view) and jumps to the top.
void ShowScrolledText(engine::ScrollRect* view, engine::Label* label, const std::string& text);
}
