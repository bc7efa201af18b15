/*
 * Builds, opens and closes the window that lists past messages. BuildTemplate puts together the
 * object tree with the dimmed background, panel, scrolling list, cell template and close button,
 * and connects the parts. Open makes an instance from the prefab, fills its list and starts the
 * controller. Awake connects the close button and the background click to Close.
 */
#include "story/log/TalkEventLogWindow.h"

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/AddressableManager.h"
#include "foundation/ui/TemplateLayout.h"

namespace Korvane::Vellicor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace Scripts::UI::TemplateLayout;

constexpr Color Ink{0.17f, 0.13f, 0.21f, 1};
constexpr Color Dim{0.12f, 0.07f, 0.03f, 0.45f};

constexpr Vector2 PanelSize{660, 1040};
constexpr float PanelY = -20;
constexpr Vector2 ListInset{30, 40};
constexpr Vector2 CloseSize{84, 84};
constexpr Vector2 ClosePosition{300, 500};
constexpr Vector2 FaceSize{130, 170};
constexpr float FaceX = 20;
// 20 + 130 + 16 = 166: the text starts 16 units right of the face.
constexpr float TextLeft = FaceX + FaceSize.x + 16;
constexpr float NameHeight = 40;
constexpr float NameFontSize = 26;
constexpr float MessageFontSize = 23;

} // namespace

TalkEventLogWindow* TalkEventLogWindow::Open(engine::Transform* parent, const TalkEventLog& log) {
    const auto* prefab = Scripts::Utility::AddressableManager::LoadPrefab<TalkEventLogWindow>(PrefabPath);
    TalkEventLogWindow* window = engine::Instantiate(*prefab, parent, false);
    // Filled before the controller opens, so the messages are in place when the window appears.
    if (TalkEventLogList* list = window->_list.get()) list->SetUnits(log.Units());
    if (Scripts::UI::WindowController* controller = window->_windowController.get()) controller->Open();
    return window;
}

void TalkEventLogWindow::Awake() {
    if (Scripts::UI::CustomButton* close = _closeButton.get()) {
        // The lambda holds a bare this, so the subscription is tied to the window's own lifetime
        // by AddTo.
        close->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }).AddTo(this);
    }
    if (Scripts::UI::WindowController* controller = _windowController.get()) {
        controller->OnBackgroundClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }).AddTo(this);
    }
}

void TalkEventLogWindow::Close() {
    // Closing an opening or closing window waits for nothing: the controller ignores it.
    if (Scripts::UI::WindowController* controller = _windowController.get()) controller->Close();
}

// Returns the detached root, which the caller then owns. Children hang from their parents'
// transforms, so the raw pointers used here stay valid while the root lives.
std::unique_ptr<GameObject> TalkEventLogWindow::BuildTemplate() {
    auto root = GameObject::CreateDetached("TalkEventLogWindow");
    Stretch(root.get());
    auto* controller = root->AddComponent<Scripts::UI::WindowController>();
    auto* window = root->AddComponent<TalkEventLogWindow>();
    GameObject* dimGo = GameObject::Create("Background", root->transform());
    Stretch(dimGo);
    engine::Image* dim = Picture(dimGo, "ui_dim", false);
    dim->SetColor(Dim);

    GameObject* panel = GameObject::Create("Window", root->transform());
    Rect(panel, PanelSize, {0, PanelY});
    Picture(panel, "ui_window_frame");

    GameObject* viewGo = GameObject::Create("List", panel->transform());
    Stretch(viewGo, ListInset, ListInset);
    // Alpha 0, so the view area adds no colour over the panel.
    viewGo->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    viewGo->AddComponent<engine::Mask>();
    auto* content = GameObject::Create("Content", viewGo->transform())->AddComponent<engine::RectTransform>();
    // Anchored along the top edge with the pivot at the top, so the content keeps the view's width
    // and grows downwards as its height increases.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* scroll = viewGo->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    auto* scroller = viewGo->AddComponent<engine::ListScroller>();
    auto* list = viewGo->AddComponent<TalkEventLogList>();

    // The template sits beside the content, not in it, so it is not one of the scrolled cells.
    GameObject* cellGo = GameObject::Create("Cell", viewGo->transform());
    auto* cellRect = cellGo->AddComponent<engine::RectTransform>();
    cellRect->SetAnchorMin({0, 0.5f});
    cellRect->SetAnchorMax({1, 0.5f});
    // Full view width, and the same height that the list reports to the scroller; the two must
    // agree or cells would overlap or leave gaps.
    cellRect->SetSizeDelta({0, TalkEventLogListCell::Height});
    GameObject* faceGo = GameObject::Create("Face", cellGo->transform());
    auto* faceRect = faceGo->AddComponent<engine::RectTransform>();
    faceRect->SetAnchorMin({0, 0.5f});
    faceRect->SetAnchorMax({0, 0.5f});
    faceRect->SetPivot({0, 0.5f});
    faceRect->SetSizeDelta(FaceSize);
    faceRect->SetAnchoredPosition({FaceX, 0});
    auto* face = faceGo->AddComponent<engine::Image>();
    face->SetPreserveAspect(true);
    face->SetRaycastTarget(false);
    // Makes a text area that follows the cell's width. The size delta of -166 - 16 = -182, with
    // the left edge at 166, leaves 16 units free on the right; top is measured down from the
    // cell's upper edge.
    auto textRect = [&](const char* name, float top, float height) {
        GameObject* go = GameObject::Create(name, cellGo->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({-TextLeft - 16, height});
        rt->SetAnchoredPosition({TextLeft, -top});
        return go;
    };
    GameObject* boldGo = textRect("NameBold", 14, NameHeight);
    // One unit right of the plain name, 167 against 166, so the two overlapping texts look bold.
    // Both need the same top, size and alignment.
    boldGo->GetComponent<engine::RectTransform>()->SetAnchoredPosition({TextLeft + 1, -14});
    engine::Label* nameBold = Text(boldGo, NameFontSize, Ink, false);
    nameBold->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Label* name = Text(textRect("Name", 14, NameHeight), NameFontSize, Ink, false);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    const float messageTop = 14 + NameHeight + 6;
    // The message starts at 14 + 40 + 6 = 60 and gets 190 - 60 - 12 = 118 units of height, which
    // leaves 12 free below it.
    engine::Label* message =
        Text(textRect("Message", messageTop, TalkEventLogListCell::Height - messageTop - 12), MessageFontSize, Ink);
    message->SetAlignment(engine::TextAnchor::UpperLeft);
    GameObject* rule = GameObject::Create("Rule", cellGo->transform());
    auto* ruleRect = rule->AddComponent<engine::RectTransform>();
    ruleRect->SetAnchorMin({0, 0});
    ruleRect->SetAnchorMax({1, 0});
    ruleRect->SetSizeDelta({-24, 2});
    ruleRect->SetAnchoredPosition({0, 1});
    engine::Image* ruleImage = Picture(rule, "white_chip", false);
    // The text colour at a quarter of its opacity, so the line stays fainter than the words.
    ruleImage->SetColor({Ink.r, Ink.g, Ink.b, 0.25f});
    ruleImage->SetRaycastTarget(false);
    auto* cell = cellGo->AddComponent<TalkEventLogListCell>();
    cell->SetParts(name, nameBold, message, face);
    // Keeps the template itself out of sight; GetCellView switches on the cells made from it.
    cellGo->SetActive(false);
    list->SetParts(scroller, cell);

    GameObject* closeGo = GameObject::Create("CloseButton", panel->transform());
    Rect(closeGo, CloseSize, ClosePosition);
    engine::Image* closeImage = Picture(closeGo, "ui_button_close", false);
    auto* close = closeGo->AddComponent<Scripts::UI::CustomButton>();
    close->SetImage(closeImage);

    // The dimmed image is what the controller takes as its background, whose clicks Awake connects
    // to Close.
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel);
    // Awake and Open reach the parts through these references and pass over a null one, so a part
    // left out here would fail silently: without the button, for instance, no click on it would
    // close the window.
    window->SetParts(controller, list, close);
    return root;
}

} // namespace Korvane::Vellicor
