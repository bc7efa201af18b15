/*
 * Builds ready-wired UI pieces out of ShellLayout nodes: a dimmed window, icons, labels, buttons
 * and a scrolling list. Each call adds new objects and no state is kept here. Shell fills an
 * object it is handed, while the others create a child under the given parent. The returned
 * pointers are what a caller builds on, for instance by hanging content on Shell's panel.
 */
#include "town/TownLayout.h"

#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ShellLayout.h"
#include "foundation/SpriteManager.h"
#include "foundation/ui/TemplateLayout.h"

namespace Korvane::Scripts::Scenes::Town {

using Common::ShellLayout;

TownLayout::Window TownLayout::Shell(engine::GameObject* root, engine::Vector2 panelSize, engine::Vector2 panelPosition) {
    UI::TemplateLayout::Stretch(root);
    auto* controller = root->AddComponent<UI::WindowController>();
    engine::RectTransform* dimNode = ShellLayout::Stretch(root->transform(), "Background");
    engine::Image* dim = ShellLayout::Picture(dimNode, "ui_dim");
    dim->SetColor(Dim);
    // The panel is a sibling of the dim, not its child, so the controller can treat backdrop and
    // window apart.
    engine::RectTransform* panel = ShellLayout::Node(root->transform(), "Window", panelPosition, panelSize);
    ShellLayout::Picture(panel, "ui_window_frame", true);
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel->gameObject());
    return {root, controller, dim, panel};
}

engine::Image* TownLayout::Icon(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, std::string_view sprite) {
    engine::Image* image = ShellLayout::Picture(ShellLayout::Node(parent, name, position, size), sprite);
    // A size of another shape than the sprite leaves empty room instead of stretching the picture.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Label* TownLayout::Line(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, float fontSize, std::string_view key, engine::Color color) {
    engine::RectTransform* node = ShellLayout::Node(parent, name, position, size);
    // With no key the label starts blank, ready for text the caller sets at run time.
    return key.empty() ? ShellLayout::Text(node, "", fontSize, color) : ShellLayout::Term(node, key, fontSize, color);
}

UI::CustomButton* TownLayout::Button(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size, std::string_view sprite, std::string_view key,
                                     float fontSize, engine::Label** label) {
    return ShellLayout::Button(parent, name, position, size, sprite, key, fontSize, label);
}

UI::CustomButton* TownLayout::CloseButton(engine::Transform* parent, engine::Vector2 position) {
    engine::RectTransform* node = ShellLayout::Node(parent, "CloseButton", position, {84, 84});
    auto* button = node->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(ShellLayout::Picture(node, "ui_button_close"));
    return button;
}

Store::ScrollerController* TownLayout::List(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                            engine::Vector2 size) {
    engine::RectTransform* view = ShellLayout::Node(parent, name, position, size);
    auto* viewport = view->gameObject()->AddComponent<engine::Image>();
    viewport->SetSprite(Utility::SpriteManager::GetAtlasSprite("white_chip"));
    // Nearly invisible at alpha 0.01, but still a graphic for the mask on the same object to work
    // with.
    viewport->SetColor({1, 1, 1, 0.01f});
    view->gameObject()->AddComponent<engine::Mask>();
    auto* content = engine::GameObject::Create("Content", view)->AddComponent<engine::RectTransform>();
    // Both anchors sit on the viewport's top edge and the pivot is at the content's top, so added
    // height grows downwards while the width follows the viewport. The zero size delta means no
    // extra width and no height to begin with.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetHorizontal(false);
    view->gameObject()->AddComponent<engine::ListScroller>();
    return view->gameObject()->AddComponent<Store::ScrollerController>();
}

} // namespace Korvane::Scripts::Scenes::Town
