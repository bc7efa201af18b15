/*
 * Builds the pieces of the store's window templates in code: the framed root, pictures, labels,
 * buttons, scroll views and list cells. WindowFrame and CellRoot return detached roots that the
 * caller owns, while Node and the builders on top of it hang their object under a given parent and
 * return a raw pointer into that tree. CloseButton and Title make a plain piece first and then
 * re-anchor it to the panel's edge. MaskedView is the shared base of ListView and TextScrollView,
 * and ShowScrolledText later fills the latter.
 */
#include "store/windows/StoreWindowParts.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"
#include "foundation/ui/TemplateLayout.h"

namespace Korvane::Scripts::Scenes::Store::WindowParts {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using UI::TemplateLayout::Rect;
using UI::TemplateLayout::Stretch;

namespace {
constexpr Vector2 CloseSize{80, 80};
constexpr Vector2 CloseInset{-16, -16};
constexpr float TitleHeight = 70;
constexpr float TitleInset = 24;
} // namespace

engine::Canvas* WindowCanvas(GameObject* root) {
    auto* canvas = root->AddComponent<engine::Canvas>();
    // This mode draws through a world camera, which is set once the window is instantiated from
    // its template.
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(WindowSortingOrder);
    // Lets a canvas nested under another keep its own layer and order instead of taking its
    // parent's.
    canvas->SetOverrideSorting(true);
    return canvas;
}

// The returned frame owns the root; controller and panel are plain pointers into that tree and
// must not be used after the root is gone.
Frame WindowFrame(std::string_view name, Vector2 panelSize, Vector2 panelPosition) {
    Frame frame;
    frame.root = GameObject::CreateDetached(std::string(name));
    Stretch(frame.root.get());
    WindowCanvas(frame.root.get());
    frame.controller = frame.root->AddComponent<UI::WindowController>();

    // The dim is created before the panel so that, as the earlier sibling, it lies behind it.
    GameObject* dimGo = GameObject::Create("Background", frame.root->transform());
    Stretch(dimGo);
    auto* dim = dimGo->AddComponent<engine::Image>();
    dim->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_dim"));
    dim->SetColor(Dim);

    frame.panel = GameObject::Create("Window", frame.root->transform());
    Rect(frame.panel, panelSize, panelPosition);
    auto* body = frame.panel->AddComponent<engine::Image>();
    body->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_window_frame"));
    body->SetType(engine::Image::Type::Sliced);

    frame.controller->SetBackgroundImage(dim);
    frame.controller->SetWindow(frame.panel);
    return frame;
}

GameObject* Node(GameObject* parent, std::string_view name, Vector2 size, Vector2 position) {
    GameObject* go = GameObject::Create(std::string(name), parent->transform());
    Rect(go, size, position);
    return go;
}

engine::Image* Picture(GameObject* parent, std::string_view name, std::string_view sprite, Vector2 size, Vector2 position,
                       bool sliced) {
    GameObject* go = Node(parent, name, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    // With raycasts off, a tap on the picture reaches whatever lies beneath it, such as a button.
    image->SetRaycastTarget(false);
    return image;
}

engine::Label* Text(GameObject* parent, std::string_view name, Vector2 size, Vector2 position, float fontSize,
                    const std::string& text, engine::TextAnchor alignment) {
    GameObject* go = Node(parent, name, size, position);
    auto* label = UI::TemplateLayout::Text(go, fontSize, Ink);
    label->SetAlignment(alignment);
    label->SetText(text);
    return label;
}

UI::CustomButton* Button(GameObject* parent, std::string_view name, std::string_view sprite, Vector2 size,
                         Vector2 position, const std::string& text, float fontSize) {
    GameObject* go = Node(parent, name, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    image->SetType(engine::Image::Type::Sliced);
    auto* button = go->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    // An icon button such as CloseButton passes no text and gets no Label child. Otherwise the
    // label leaves 16 units of the width and 8 of the height free: a 200 x 80 button holds a 184 x
    // 72 label.
    if (!text.empty()) Text(go, "Label", size - Vector2{16, 8}, {}, fontSize, text);
    return button;
}

// Anchors and pivot all sit at the panel's top-right corner, so the position is the gap from
// there: the button covers 16 to 96 units in from the right and from the top.
UI::CustomButton* CloseButton(GameObject* panel) {
    UI::CustomButton* close = Button(panel, "CloseButton", "ui_button_close", CloseSize, {});
    auto* rt = close->GetComponent<RectTransform>();
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition(CloseInset);
    return close;
}

engine::Label* Title(GameObject* panel, const std::string& text) {
    engine::Label* title = Text(panel, "Title", {0, TitleHeight}, {}, 38, text);
    auto* rt = title->GetComponent<RectTransform>();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    // With anchors stretched across the panel, the width is an offset from the panel's: -2 * (80 +
    // 24) = -208, so a 600-wide panel gets a 392-wide title. The 104 units left free at each side
    // clear the close button, which ends 96 units in.
    rt->SetSizeDelta({-2 * (CloseSize.x + TitleInset), TitleHeight});
    rt->SetAnchoredPosition({0, -TitleInset});
    return title;
}

namespace {

// A masked view with a content pinned to its top, as wide as the view.
engine::ScrollRect* MaskedView(GameObject* parent, std::string_view name, Vector2 size, Vector2 position) {
    GameObject* view = Node(parent, name, size, position);
    auto* back = view->AddComponent<engine::Image>();
    back->SetColor({1, 1, 1, 0});
    view->AddComponent<engine::Mask>();
    GameObject* content = GameObject::Create("Content", view->transform());
    auto* rt = content->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    // The zero width offset keeps the content as wide as the view. The height starts at 0 and is
    // set later, for text by ShowScrolledText.
    rt->SetSizeDelta({0, 0});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(rt);
    scroll->SetHorizontal(false);
    return scroll;
}

} // namespace

// Scroll rect, list scroller and controller share the view's object, each wired to the one before
// it.
ScrollerController* ListView(GameObject* parent, Vector2 size, Vector2 position) {
    engine::ScrollRect* scroll = MaskedView(parent, "List", size, position);
    auto* scroller = scroll->gameObject()->AddComponent<engine::ListScroller>();
    scroller->SetScrollRect(scroll);
    auto* controller = scroll->gameObject()->AddComponent<ScrollerController>();
    controller->SetScroller(scroller);
    return controller;
}

// Hands the label back through `label`, which must not be null. The caller keeps it with the
// returned view, as ShowScrolledText needs both.
engine::ScrollRect* TextScrollView(GameObject* parent, Vector2 size, Vector2 position, float fontSize,
                                   engine::Label** label) {
    engine::ScrollRect* scroll = MaskedView(parent, "LetterScroll", size, position);
    GameObject* text = GameObject::Create("Message", scroll->content()->transform());
    auto* rt = text->AddComponent<RectTransform>();
    // The label fills the content with 8 units free at each side, so resizing the content resizes
    // the label too.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({8, 0});
    rt->SetOffsetMax({-8, 0});
    *label = UI::TemplateLayout::Text(text, fontSize, Ink);
    (*label)->SetAlignment(engine::TextAnchor::UpperLeft);
    return scroll;
}

void ShowScrolledText(engine::ScrollRect* view, engine::Label* label, const std::string& text) {
    // Without a label nothing happens; without a view or content the text is still set but nothing
    // is resized.
    if (!label) return;
    label->SetText(text);
    if (!view || !view->content()) return;
    const auto* viewRect = view->GetComponent<RectTransform>();
    const float viewHeight = viewRect ? viewRect->rect().height : 0;
    RectTransform* content = view->content();
    // The preferred height is read after the new text is set, so it fits that text. In a 400-high
    // view, a text of 650 gives a 650-high content that scrolls, and one of 120 gives 400, which
    // just fills the view.
    content->SetSizeDelta({content->sizeDelta().x, std::max(viewHeight, label->preferredHeight())});
    // Comes after the resize, so the top is that of the new height.
    view->SetVerticalNormalizedPosition(1);
}

// The caller owns the cell. It spans its row's width and is anchored to the row's middle at a
// fixed height.
std::unique_ptr<GameObject> CellRoot(std::string_view name, float height) {
    auto root = GameObject::CreateDetached(std::string(name));
    auto* rt = root->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, height});
    return root;
}

} // namespace Korvane::Scripts::Scenes::Store::WindowParts
