/*
 * Builds the making window's object tree in code and registers the builder under the asset path
 * that MakingWindow::Create loads. Small helpers create pictures, labels and buttons; the builder
 * arranges them, hands the background and panel to the window controller, and passes the parts to
 * MakingWindow. Touch handling rests on two things: the order in which siblings are created, and
 * raycasts being switched off on whatever is only decoration.
 */
#include "town/making/MakingWindowTemplate.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/WindowController.h"
#include "town/making/MakingSkipTimeDisplayer.h"
#include "town/making/MakingTapScreen.h"
#include "town/making/MakingWindow.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Color Ink{0.29f, 0.18f, 0.10f, 1};
constexpr Color Dim{0.12f, 0.07f, 0.03f, 0.6f};

constexpr Vector2 PanelSize{640, 820};
constexpr Vector2 IconSize{180, 180};
constexpr float IconY = 200;
constexpr Vector2 ToolSize{120, 120};
constexpr Vector2 ToolPosition{190, 120};
// Used for both name labels, the one of the running job and the one of the result, so the name
// keeps its place when one replaces the other.
constexpr Vector2 NameSize{560, 60};
constexpr float NameY = 60;
constexpr Vector2 TimeSize{400, 70};
constexpr float TimeY = -20;
constexpr Vector2 GaugeSize{500, 36};
constexpr float GaugeY = -90;
constexpr Vector2 HintSize{560, 50};
constexpr float HintY = -160;
constexpr Vector2 ResultSize{560, 90};
constexpr float ResultY = 345;
// Shared by the cancel and OK buttons, which take turns at the same spot.
constexpr Vector2 ButtonSize{240, 96};
constexpr float ButtonY = -320;
constexpr Vector2 SkipSize{360, 80};
constexpr Color SkipColor = Color::FromRgba32(52, 73, 122);
constexpr Color CriticalColor = Color::FromRgba32(217, 76, 76);
constexpr Vector2 CloseSize{80, 80};
// Measured from the panel's centre, 280 + 40 = 320 and 370 + 40 = 410 are half of the panel's 640
// x 820, so the button fits exactly into a corner.
constexpr Vector2 ClosePosition{280, 370};

using UI::TemplateLayout::Rect;
using UI::TemplateLayout::Stretch;

// Raycasts are off so that a touch on the picture falls through to the tap area behind it. Pass
// sliced for frames that must stretch without distorting their borders.
engine::Image* Picture(GameObject* parent, const char* name, std::string_view sprite, Vector2 size, Vector2 position,
                       bool sliced = false) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Rect(go, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

// Labels ignore touches too, so text on the panel does not block speed-up taps and a button's
// caption does not cover its button.
engine::Label* Text(GameObject* parent, const char* name, Vector2 size, Vector2 position, float fontSize,
                    const std::string& text = {}) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Rect(go, size, position);
    auto* label = go->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(Ink);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// The image keeps its raycast target, unlike in Picture, because it is what receives the click. An
// empty text creates no caption object.
UI::CustomButton* Button(GameObject* parent, const char* name, std::string_view sprite, Vector2 size, Vector2 position,
                         const std::string& text) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Rect(go, size, position);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    image->SetType(engine::Image::Type::Sliced);
    auto* button = go->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    if (!text.empty()) Text(go, "Label", size, {}, 32, text);
    return button;
}

// Returns a detached tree whose ownership passes to the caller; the children hang on the root and
// need no separate handling. The sprites and texts set here are only starting values where
// MakingWindow::Open replaces them.
std::unique_ptr<GameObject> BuildMakingWindow() {
    auto root = GameObject::CreateDetached("MakingWindow");
    Stretch(root.get());
    // Has to be on the same object as MakingWindow, whose Awake looks it up with GetComponent.
    auto* controller = root->AddComponent<UI::WindowController>();
    auto* window = root->AddComponent<MakingWindow>();

    GameObject* dimGo = GameObject::Create("Background", root->transform());
    Stretch(dimGo);
    // Stays touchable so that a click beside the panel lands here; the controller gets it below as
    // its background image.
    auto* dim = dimGo->AddComponent<engine::Image>();
    dim->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_dim"));
    dim->SetColor(Dim);

    GameObject* panel = GameObject::Create("Window", root->transform());
    Rect(panel, PanelSize);
    panel->AddComponent<engine::Image>()->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_window_frame"));
    panel->GetComponent<engine::Image>()->SetType(engine::Image::Type::Sliced);

    // The whole panel takes the speed-up taps; the buttons sit above it.
    GameObject* tapGo = GameObject::Create("TapScreen", panel->transform());
    Stretch(tapGo);
    auto* tap = tapGo->AddComponent<engine::Image>();
    // Fully transparent, so the area is invisible, yet the image is still there to take touches.
    tap->SetColor({1, 1, 1, 0});
    // Must sit on the object of the image passed as tapScreen: MakingWindow::Open searches for it
    // there, and without it no taps would be subscribed.
    tapGo->AddComponent<MakingTapScreen>();

    // Groups what belongs to the running job, so that completion can hide it with a single call.
    GameObject* making = GameObject::Create("MakingNode", panel->transform());
    Stretch(making);
    // The product stays in sight from the running job to its result.
    engine::Image* icon = Picture(panel, "ItemIcon", "item_1", IconSize, {0, IconY});
    // The sprite is a placeholder until Open picks the one with the shop's id. The tool is under
    // the running group and disappears with it, unlike the product icon on the panel.
    engine::Image* tool = Picture(making, "Tool", "making_tool_1", ToolSize, ToolPosition);
    engine::Label* makingName = Text(making, "ItemName", NameSize, {0, NameY}, 34);
    engine::Label* time = Text(making, "Time", TimeSize, {0, TimeY}, 48);
    GameObject* gaugeGo = GameObject::Create("Gauge", making->transform());
    Rect(gaugeGo, GaugeSize, {0, GaugeY});
    gaugeGo->AddComponent<engine::Image>()->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_gauge_frame"));
    GameObject* fill = GameObject::Create("Fill", gaugeGo->transform());
    Stretch(fill);
    fill->AddComponent<engine::Image>()->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_gauge_fill"));
    // The slider shows progress by resizing the fill, so it needs the fill's rectangle.
    auto* gauge = gaugeGo->AddComponent<engine::Slider>();
    gauge->SetFillRect(fill->GetComponent<RectTransform>());
    // The gauge is display only. Making it non-interactable stops dragging, and switching off both
    // raycast targets lets taps on it count as speed-up taps.
    gauge->SetInteractable(false);
    gaugeGo->GetComponent<engine::Image>()->SetRaycastTarget(false);
    fill->GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Label* hint = Text(making, "TapToSkip", HintSize, {0, HintY}, 28,
                               StringExtensions::Localized("MakingWindow/TapToSkip"));

    GameObject* result = GameObject::Create("ResultNode", panel->transform());
    Rect(result, PanelSize);
    engine::Label* caption = Text(result, "ResultLabel", ResultSize, {0, ResultY}, 52,
                                  StringExtensions::Localized("ShopMakingTimeDisplayer/Complete"));
    // A child of the panel rather than of the result node, so it does not inherit that node's
    // scale; MakingWindow::Completion grows the two side by side.
    engine::Label* name = Text(panel, "ResultItemName", NameSize, {0, NameY}, 38);

    UI::CustomButton* close = Button(panel, "CloseButton", "ui_button_secondary", CloseSize, ClosePosition, "×");
    UI::CustomButton* cancel = Button(panel, "CancelButton", "ui_button_secondary", ButtonSize, {0, ButtonY},
                                      StringExtensions::Localized("MakingWindow/CancelAction"));
    // Lies exactly over the cancel button. Open hides this one at first, and Completion hides
    // cancel before showing it, so they are not on screen together.
    UI::CustomButton* ok = Button(panel, "OkButton", "ui_button_primary", ButtonSize, {0, ButtonY}, "OK");

    // The skip labels rise above everything of the window.
    GameObject* skipGo = GameObject::Create("MakingSkipTimeDisplayer", root->transform());
    Stretch(skipGo);
    // Two labels, because normal and critical skips differ in size and colour.
    engine::Label* skip = Text(skipGo, "TimeLabel", SkipSize, {}, 40);
    skip->SetColor(SkipColor);
    engine::Label* critical = Text(skipGo, "CriticalTimeLabel", SkipSize, {}, 58);
    critical->SetColor(CriticalColor);
    skipGo->AddComponent<_03_Town::Shop::Making::MakingSkipTimeDisplayer>()->SetParts(skip, critical);

    // The controller's background click closes the window, so it has to know which image is the
    // background and which object is the panel.
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel);
    // Filled by position in the order of MakingWindow::Parts. Note that name, the result label,
    // comes before makingName; both are labels, so the compiler would not notice an exchange.
    window->SetParts({making, result, caption->gameObject(), hint->gameObject(), icon, name, makingName, tool, time,
                      gauge, close, cancel, ok, tap});
    return root;
}

} // namespace

// Has to run before the first MakingWindow::Create, which loads by this same path.
void MakingWindowTemplate::Register() {
    engine::TemplateRegistry::RegisterGlobal(std::string(MakingWindow::AssetPath), &BuildMakingWindow);
}

} // namespace Korvane::Scripts::Scenes::Store
