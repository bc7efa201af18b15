/*
 * Builds the object trees of the two dialogs, the notice and the speech balloon in code. Register
 * hands the three builder functions to the global template registry under the asset paths of their
 * classes, and MessageWindow::Create loads by the same path. Both dialogs share BuildDialog and
 * differ in their component type and in the canvas: one gets its own, the other has none. The
 * parts are created and laid out first, then handed to the component that drives them. The balloon
 * skips the registry and is built straight under its parent.
 */
#include "foundation/ui/UiKitTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using namespace TemplateLayout;

// The kit's colours: dark cocoa ink on cream, cream on cocoa.
constexpr Color Ink{0.29f, 0.18f, 0.10f, 1};
constexpr Color Cream{1.0f, 0.95f, 0.85f, 1};
// The dim's colour; its alpha is the dim level the open fades to.
constexpr Color Dim{0.12f, 0.07f, 0.03f, 0.6f};

// Dialog layout.
constexpr Vector2 PanelSize{620, 460};
constexpr Vector2 MessageSize{548, 250};
constexpr float MessageY = 55;
constexpr float MessageFontSize = 32;
constexpr Vector2 ButtonSize{262, 100};
constexpr float ButtonY = -152;
// The pair's centres lie 292 apart, so two 262-wide buttons leave a gap of 30 and take up 554 of
// the panel's 620.
constexpr float ButtonX = 146;
constexpr float ButtonFontSize = 34;

// Notice layout.
constexpr Vector2 PlateSize{540, 96};
constexpr float NoticeFontSize = 30;

// Balloon layout.
constexpr Vector2 BalloonSize{240, 130};
constexpr float BalloonFontSize = 24;

// Carries the label beside its button, because the dialog sets the texts of the cancel and action
// buttons through their labels.
struct Button {
    CustomButton* button;
    engine::Label* label;
};

// The label is a child stretched inside the button: insets of 16 at each side, 14 below and 10
// above leave it 230 x 76 of the 262 x 100. No text is set here.
Button MakeButton(GameObject* parent, const std::string& name, std::string_view sprite, Vector2 position) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Rect(go, ButtonSize, position);
    engine::Image* image = Picture(go, sprite);
    auto* button = go->AddComponent<CustomButton>();
    button->SetImage(image);
    GameObject* labelGo = GameObject::Create("Label", go->transform());
    Stretch(labelGo, {16, 14}, {16, 10});
    return {button, Text(labelGo, ButtonFontSize, Ink, false)};
}

// Dim, panel, message and the three buttons under `root`, wired to a dialog of type T.
template <class T>
void BuildDialog(GameObject* root) {
    Stretch(root);
    auto* controller = root->AddComponent<WindowController>();
    auto* dialog = root->AddComponent<T>();

    // The dim comes before the panel among the root's children, which keeps it behind in sibling
    // draw order.
    GameObject* dimGo = GameObject::Create("Background", root->transform());
    Stretch(dimGo);
    engine::Image* dim = Picture(dimGo, "ui_dim", false);
    dim->SetColor(Dim);

    GameObject* panel = GameObject::Create("Window", root->transform());
    Rect(panel, PanelSize);
    Picture(panel, "ui_window_frame");

    GameObject* messageGo = GameObject::Create("Message", panel->transform());
    Rect(messageGo, MessageSize, {0, MessageY});
    engine::Label* message = Text(messageGo, MessageFontSize, Ink);

    // OK stands in the middle, its centre only 146 from either neighbour's, so it overlaps both:
    // it is the single-button layout and does not fit beside the other two.
    Button ok = MakeButton(panel, "OkButton", "ui_button_primary", {0, ButtonY});
    ok.label->SetText(Scenes::Common::SystemText::OK());
    Button cancel = MakeButton(panel, "CancelButton", "ui_button_secondary", {-ButtonX, ButtonY});
    Button action = MakeButton(panel, "ActionButton", "ui_button_primary", {ButtonX, ButtonY});

    // The controller gets the dim to fade and the panel to slide. The message and buttons are the
    // panel's children, so they move with it while the dim stays put.
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel);
    dialog->SetParts(message, ok.button, cancel.button, action.button, action.label, cancel.label);
}

void AddOwnCanvas(GameObject* root, int sortingOrder) {
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(sortingOrder);
    // Also when placed under a screen's canvas, it sorts on its own.
    canvas->SetOverrideSorting(true);
}

std::unique_ptr<GameObject> BuildMessageWindow() {
    auto root = GameObject::CreateDetached("MessageWindow");
    // The rect is in place before the canvas is added; Stretch in BuildDialog then finds and
    // reuses it.
    root->AddComponent<RectTransform>();
    AddOwnCanvas(root.get(), UiKitTemplates::DialogSortingOrder);
    BuildDialog<MessageWindow>(root.get());
    return root;
}

std::unique_ptr<GameObject> BuildCanvasMessageWindow() {
    auto root = GameObject::CreateDetached("CanvasMessageWindow");
    root->AddComponent<RectTransform>();
    // With no canvas added, this dialog has to be placed under a parent that lies in one.
    BuildDialog<CanvasMessageWindow>(root.get());
    return root;
}

std::unique_ptr<GameObject> BuildInstantMessage() {
    auto root = GameObject::CreateDetached("InstantMessage");
    Stretch(root.get());
    AddOwnCanvas(root.get(), UiKitTemplates::InstantMessageSortingOrder);
    auto* instant = root->AddComponent<Scenes::Common::InstantMessage>();

    GameObject* body = GameObject::Create("Body", root->transform());
    Rect(body, PlateSize);
    // A notice never stops the tap under it.
    Picture(body, "ui_plate")->SetRaycastTarget(false);
    GameObject* labelGo = GameObject::Create("Label", body->transform());
    // Leaves the text 492 x 80 of the 540 x 96 plate.
    Stretch(labelGo, {24, 8}, {24, 8});
    instant->SetParts(body, Text(labelGo, NoticeFontSize, Cream));
    return root;
}

} // namespace

void UiKitTemplates::Register() {
    // The registry receives the builder, not a finished object. The key is the class's own
    // constant, so a changed path reaches the registration and the loading together.
    engine::TemplateRegistry::RegisterGlobal(std::string(MessageWindow::AssetPath), &BuildMessageWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(CanvasMessageWindow::AssetPath), &BuildCanvasMessageWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(Scenes::Common::InstantMessage::AssetPath), &BuildInstantMessage);
}

Scenes::Common::DotMessageBalloon* UiKitTemplates::BuildDotMessageBalloon(engine::Transform* parent, float height) {
    GameObject* root = GameObject::Create("Balloon", parent);
    Rect(root, BalloonSize, {0, height});
    // The pivot sits at the tail, so the pop grows out of the speaker.
    root->GetComponent<RectTransform>()->SetPivot({0.1f, 0});
    // A world-space canvas is placed by its transform, so the balloon moves with its parent.
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas->SetSortingLayer(engine::SortingLayer::Default);
    canvas->SetSortingOrder(50);
    auto* balloon = root->AddComponent<Scenes::Common::DotMessageBalloon>();

    GameObject* picture = GameObject::Create("Picture", root->transform());
    Stretch(picture);
    Picture(picture, "ui_balloon")->SetRaycastTarget(false);
    GameObject* labelGo = GameObject::Create("Label", root->transform());
    // The wide bottom inset of 34 keeps the text clear of the tail, leaving 206 x 84 of the 240 x
    // 130 picture.
    Stretch(labelGo, {18, 34}, {16, 12});
    balloon->SetMessageLabel(Text(labelGo, BalloonFontSize, Ink));
    root->SetActive(false);
    return balloon;
}

} // namespace Korvane::Scripts::UI
