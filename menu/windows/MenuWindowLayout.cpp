/*
 * Builds the object trees that menu window templates start from. Build makes the canvas, dim,
 * panel and buttons, then hands the dim and panel to the controller; ScrollView and LeftText fill
 * a panel afterwards. The returned Shell owns the tree through root alone, so its other pointers
 * are valid only while root or whoever takes it over keeps the tree alive.
 */
#include "menu/windows/MenuWindowLayout.h"

#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "foundation/ShellLayout.h"
#include "foundation/ui/TemplateLayout.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using engine::GameObject;
using engine::Vector2;

constexpr engine::Color Dim{0.12f, 0.07f, 0.03f, 0.6f};
// Title and close button are placed from the panel's centre, so their positions subtract half the
// panel size and half their own.
constexpr float TitleHeight = 80;
constexpr float TitleInset = 36;
constexpr Vector2 CloseSize{80, 80};

} // namespace

MenuWindowLayout::Shell MenuWindowLayout::Build(const std::string& name, Vector2 panelSize, std::string_view titleKey,
                                                int sortingOrder) {
    Shell shell;
    shell.root = GameObject::CreateDetached(name);
    UI::TemplateLayout::Stretch(shell.root.get());
    auto* canvas = shell.root->AddComponent<engine::Canvas>();
    // No camera is set here; MenuWindow::CreateFrom assigns the main camera once the template is
    // instantiated.
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetOverrideSorting(true);
    shell.controller = shell.root->AddComponent<UI::WindowController>();

    engine::RectTransform* dimNode = ShellLayout::Stretch(shell.root->transform(), "Background");
    engine::Image* dim = ShellLayout::Picture(dimNode, "ui_dim");
    dim->SetColor(Dim);

    engine::RectTransform* panel = ShellLayout::Node(shell.root->transform(), "Window", {0, 0}, panelSize);
    ShellLayout::Picture(panel, "ui_window_frame", true);
    shell.panel = panel->transform();
    if (!titleKey.empty()) {
        // For a 600 x 800 panel the title centre is at y = 400 - 36 - 40 = 324 and its width is
        // 600 - 160 - 40 = 400. It spans x from -200 to 200, ending 10 short of the close button.
        ShellLayout::Term(ShellLayout::Node(shell.panel, "Title", {0, panelSize.y / 2 - TitleInset - TitleHeight / 2},
                                            {panelSize.x - 2 * CloseSize.x - 40, TitleHeight}),
                          titleKey, 38);
    }
    // On the same 600 x 800 panel the centre is (250, 350), which leaves a margin of 10 to the top
    // and right edges.
    shell.closeButton = ShellLayout::Button(shell.panel, "CloseButton",
                                            {panelSize.x / 2 - CloseSize.x / 2 - 10, panelSize.y / 2 - CloseSize.y / 2 - 10},
                                            CloseSize, "ui_button_close", "", 1);
    // The close picture is round: no slicing.
    shell.closeButton->image()->SetType(engine::Image::Type::Simple);

    // The controller learns its parts last, once both exist.
    shell.controller->SetBackgroundImage(dim);
    shell.controller->SetWindow(panel->gameObject());
    return shell;
}

MenuWindowLayout::Scroll MenuWindowLayout::ScrollView(engine::Transform* parent, const std::string& name,
                                                      Vector2 position, Vector2 size) {
    engine::RectTransform* view = ShellLayout::Node(parent, name, position, size);
    auto* viewImage = view->gameObject()->AddComponent<engine::Image>();
    // Takes the drags; the mask hides what scrolls outside.
    viewImage->SetColor({1, 1, 1, 0.01f});
    view->gameObject()->AddComponent<engine::Mask>();
    auto* content = GameObject::Create("Content", view->transform())->AddComponent<engine::RectTransform>();
    // Both anchors lie on the view's top edge, from left to right, so a size delta of 0 in x means
    // the full width of the view. The pivot at the top centre makes added height extend downwards.
    // The height starts equal to the view's, so a caller with longer content must raise it before
    // there is anything to scroll.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, size.y});
    content->SetAnchoredPosition({0, 0});
    auto* scrollRect = view->gameObject()->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(content);
    scrollRect->SetViewport(view);
    scrollRect->SetVertical(true);
    scrollRect->SetHorizontal(false);
    return {scrollRect, content};
}

engine::Label* MenuWindowLayout::LeftText(engine::Transform* parent, const std::string& name, Vector2 position,
                                          Vector2 size, float fontSize, std::string_view text) {
    engine::Label* label = ShellLayout::Text(ShellLayout::Node(parent, name, position, size), text, fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

} // namespace Korvane::Scripts::Scenes::Menu
