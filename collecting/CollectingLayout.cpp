/*
 * Builds shared UI pieces in code: a dimmed pop-up window, an animated character portrait, a tick
 * box and the set-up of a scrolling list. The building helpers hang their nodes through
 * ShellLayout and hand back the parts a caller still has to drive. No state is kept between calls,
 * so their order is free.
 */
#include "collecting/CollectingLayout.h"

#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "foundation/ShellLayout.h"
#include "foundation/animation/ImageCharacterAnimator.h"
#include "foundation/animation/SimpleImageAnimator.h"

namespace Korvane::Scripts::Scenes::Collecting {

using Common::ShellLayout;

// The caller gets sole ownership of the tree through root; controller and panel are plain pointers
// into it and die with it.
CollectingLayout::Window CollectingLayout::MakeWindow(const std::string& name, engine::Vector2 panelSize,
                                                      engine::Vector2 panelPosition) {
    Window w;
    w.root = engine::GameObject::CreateDetached(name);
    auto* rt = w.root->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* canvas = w.root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(WindowSortingOrder);
    canvas->SetOverrideSorting(true);
    w.controller = w.root->AddComponent<UI::WindowController>();
    // Made before the panel, so as the earlier sibling it lies behind it.
    engine::RectTransform* dim = ShellLayout::Stretch(w.root->transform(), "Background");
    engine::Image* dimImage = ShellLayout::Picture(dim, "ui_dim");
    dimImage->SetColor(Dim);
    w.panel = ShellLayout::Node(w.root->transform(), "Window", panelPosition, panelSize);
    ShellLayout::Picture(w.panel, "ui_window_frame", true);
    w.controller->SetBackgroundImage(dimImage);
    w.controller->SetWindow(w.panel->gameObject());
    return w;
}

Common::ImageCharacter* CollectingLayout::Character(engine::Transform* parent, const std::string& name,
                                                    engine::Vector2 position, float size) {
    engine::RectTransform* node = ShellLayout::Node(parent, name, position, {size, size});
    auto* image = node->gameObject()->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // The parts are chained from the inside out: the frame animator drives the image, the
    // character animator drives the frames, and the character holds that animator.
    auto* frames = node->gameObject()->AddComponent<Utility::SimpleImageAnimator>();
    frames->SetRenderer(image);
    frames->SetDelayPerFrame(0.15f);
    auto* animator = node->gameObject()->AddComponent<Common::ImageCharacterAnimator>();
    animator->SetAnimator(frames);
    auto* character = node->gameObject()->AddComponent<Common::ImageCharacter>();
    character->SetAnimator(animator);
    return character;
}

void CollectingLayout::InitializeList(Store::ScrollerController* scroller, const engine::ListCellView* cellPrefab,
                                      Store::ScrollerController::CountDelegate count,
                                      Store::ScrollerController::SetupDelegate setup) {
    // Without a scroller or a template the list is left uninitialised, with no error.
    if (!scroller || !cellPrefab) return;
    const auto* rect = cellPrefab->gameObject()->GetComponent<engine::RectTransform>();
    // Read once and captured by value, so a later change to the template does not resize the rows;
    // a template without a RectTransform gives rows of height 0.
    const float height = rect ? rect->sizeDelta().y : 0;
    scroller->Initialize(std::move(count), [height](int) { return height; }, std::move(setup), cellPrefab);
}

// The tick is a child of the box with the same size, so switching off the returned image's object
// leaves the empty box in view.
engine::Image* CollectingLayout::TickBox(engine::Transform* parent, engine::Vector2 position, float size) {
    engine::RectTransform* box = ShellLayout::Node(parent, "TickBox", position, {size, size});
    ShellLayout::Picture(box, "ui_tick_box")->SetRaycastTarget(false);
    engine::RectTransform* tick = ShellLayout::Node(box->transform(), "Tick", {0, 0}, {size, size});
    engine::Image* image = ShellLayout::Picture(tick, "ui_tick");
    image->SetRaycastTarget(false);
    return image;
}

} // namespace Korvane::Scripts::Scenes::Collecting
