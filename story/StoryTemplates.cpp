/*
 * Builds the talk-event screens in code and registers each under its prefab path. Every builder
 * makes a detached root, hangs the child objects on it, and finally passes the parts to the
 * component that drives them through SetParts. Sibling order sets the layers, so moving a Create
 * call can change what covers what. CreateEventScreen then loads the registered event screen by
 * the same path and places a copy in a scene.
 */
#include "story/StoryTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/AddressableManager.h"
#include "foundation/effects/TransformShaker.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/WindowController.h"
#include "story/log/TalkEventLogWindow.h"
#include "story/stage/SelectionScreen.h"
#include "story/stage/StoryTextScreen.h"
#include "story/stage/TalkStandingPicture.h"
#include "story/stage/TalkStandingPictureManager.h"
#include "story/stage/TalkWindow.h"
#include "story/stage/TextInputWindow.h"

namespace Korvane::Scripts::Scenes::Common::Event {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace UI::TemplateLayout;

constexpr Color Ink{0.17f, 0.13f, 0.21f, 1};
constexpr Color Cream{1.0f, 0.96f, 0.88f, 1};
constexpr Color Dim{0.12f, 0.07f, 0.03f, 0.45f};
// White with zero alpha, for images that must exist without being seen, such as the tap area and
// the answer's flash.
constexpr Color Clear{1, 1, 1, 0};

// Stage layout.
constexpr float StandY = -120;
// Pictures are 360 wide, so the left one spans -350 to 10 and the right one -10 to 350: they
// overlap by 20 in the middle and stay inside the frame's -360 to 360.
constexpr float StandSideX = 170;
constexpr Vector2 PictureSize{360, 540};
constexpr Vector2 WindowSize{680, 300};
// The window spans -620 to -320, which leaves 20 below it on the frame.
constexpr float WindowY = -470;
constexpr Vector2 NamePlateSize{260, 64};
// Relative to the window's centre. A y of 150 is half the window's height, so the plate straddles
// the top edge; its left side at -320 stays inside the window's -340.
constexpr Vector2 NamePlatePosition{-190, 150};
// Placed at y -6 this spans 92 to -104, clear of the name plate, whose lower edge is at 118. The
// width leaves 32 on each side of the window.
constexpr Vector2 MessageSize{616, 196};
constexpr float MessageFontSize = 30;
constexpr float NameFontSize = 28;
// The 28-high arrow reaches up to -104, just where the message box ends, so it does not cover the
// last line of text.
constexpr Vector2 ArrowPosition{300, -118};
constexpr Vector2 SkipSize{170, 72};
// The button's right edge lands at 340 and its top at 616, leaving margins of 20 and 24 to the
// frame.
constexpr Vector2 SkipPosition{255, 580};

// Choice layout.
constexpr Vector2 ChoiceColumnSize{640, 560};
constexpr float ChoiceColumnY = 120;
constexpr Vector2 ChoiceSize{620, 96};
// Together with the button height of 96, n answers need 120n - 24: four take 456 of the column's
// 560, while five would need 576.
constexpr float ChoiceSpacing = 24;

// Word-entry layout.
constexpr Vector2 InputPanelSize{620, 480};
constexpr Vector2 FieldSize{480, 90};

// The label is filled in when the button is shown, in the language of that moment.
UI::CustomButton* MakeButton(GameObject* go, std::string_view sprite, float fontSize, engine::Label** label = nullptr) {
    // The caller sizes and places the object first; this adds the picture, the button and a
    // stretched label child. A caller that needs the label later passes a pointer to receive it,
    // and the others leave it null.
    engine::Image* image = Picture(go, sprite);
    auto* button = go->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    GameObject* labelGo = GameObject::Create("Label", go->transform());
    Stretch(labelGo, {14, 10}, {14, 8});
    engine::Label* text = Text(labelGo, fontSize, Ink, false);
    if (label) *label = text;
    return button;
}

// The player object holds four layers from back to front: BackScreen, Stage, FadeCover and
// ControlButtons. The skip button therefore stays above a fade, and the fade covers the whole
// stage.
std::unique_ptr<GameObject> BuildEventScreen() {
    auto root = GameObject::CreateDetached("EventScreen");
    Stretch(root.get());
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayer(engine::SortingLayer::PopUp);
    canvas->SetSortingOrder(StoryTemplates::EventScreenSortingOrder);
    canvas->SetOverrideSorting(true);
    auto* screen = root->AddComponent<EventScreen>();

    GameObject* playerGo = GameObject::Create("TalkEventPlayer", root->transform());
    Stretch(playerGo);
    auto* player = playerGo->AddComponent<Marquet::TalkEventPlayer>();

    // Behind the stage; it takes every touch while an event plays.
    GameObject* backGo = GameObject::Create("BackScreen", playerGo->transform());
    Stretch(backGo);
    auto* back = backGo->AddComponent<engine::CanvasGroup>();
    // Starts invisible. The group's alpha multiplies the tint of the image below, so even at full
    // alpha the dim is no stronger than Dim's own 0.45.
    back->SetAlpha(0);
    Picture(backGo, "ui_dim", false)->SetColor(Dim);

    // Background, pictures and talk window all sit under this object, which also gets the shaker
    // at the end. The touch screen, the fade cover and the skip button are outside it, so moving
    // the stage leaves them in place.
    GameObject* shaker = GameObject::Create("Stage", playerGo->transform());
    Stretch(shaker);

    GameObject* bgGo = GameObject::Create("Background", shaker->transform());
    Stretch(bgGo);
    engine::Image* bg = Picture(bgGo, "white_chip", false);
    bg->SetRaycastTarget(false);
    // Hidden until a background is chosen; ChangingBgSprite switches the player's background node
    // on when it has a sprite name.
    bgGo->SetActive(false);

    GameObject* positions = GameObject::Create("StandPositions", shaker->transform());
    Stretch(positions);
    // These three are bare 1 x 1 markers with no image. They share the height StandY with the
    // pictures, so only the x differs between standing places.
    Rect(GameObject::Create("Center", positions->transform()), {1, 1}, {0, StandY});
    Rect(GameObject::Create("Left", positions->transform()), {1, 1}, {-StandSideX, StandY});
    Rect(GameObject::Create("Right", positions->transform()), {1, 1}, {StandSideX, StandY});

    GameObject* pictures = GameObject::Create("StandPictures", shaker->transform());
    Stretch(pictures);
    // Two picture objects are made up front, both starting at the centre. Each gets its own canvas
    // group, so its alpha can change without touching the other.
    for (const char* name : {"Picture1", "Picture2"}) {
        GameObject* pictureGo = GameObject::Create(name, pictures->transform());
        Rect(pictureGo, PictureSize, {0, StandY});
        auto* group = pictureGo->AddComponent<engine::CanvasGroup>();
        auto* image = pictureGo->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        pictureGo->AddComponent<Vellicor::TalkStandingPicture>()->SetParts(image, group);
    }
    auto* manager = shaker->AddComponent<Vellicor::TalkStandingPictureManager>();
    manager->SetParts(positions->transform(), pictures->transform());

    GameObject* windowGo = GameObject::Create("TalkWindow", shaker->transform());
    Rect(windowGo, WindowSize, {0, WindowY});
    auto* windowGroup = windowGo->AddComponent<engine::CanvasGroup>();
    // Taps anywhere on the stage count as taps on the window.
    GameObject* clickGo = GameObject::Create("ClickArea", windowGo->transform());
    // The area is a child of the window, whose centre is at -470, so an offset of +470 brings it
    // back to the middle of the frame and 720 x 1280 covers all of it.
    Rect(clickGo, {720, 1280}, {0, -WindowY});
    auto* click = clickGo->AddComponent<engine::Image>();
    click->SetColor(Clear);
    GameObject* frame = GameObject::Create("Frame", windowGo->transform());
    Stretch(frame);
    // The frame is created after ClickArea and lies over it, so it must let touches through or
    // taps on the window itself would be lost. The plate and the arrow do the same.
    Picture(frame, "ui_window_frame")->SetRaycastTarget(false);
    GameObject* plate = GameObject::Create("NamePlate", windowGo->transform());
    Rect(plate, NamePlateSize, NamePlatePosition);
    Picture(plate, "ui_plate")->SetRaycastTarget(false);
    GameObject* nameGo = GameObject::Create("Name", plate->transform());
    Stretch(nameGo, {12, 6}, {12, 6});
    engine::Label* name = Text(nameGo, NameFontSize, Cream, false);
    GameObject* messageGo = GameObject::Create("Message", windowGo->transform());
    Rect(messageGo, MessageSize, {0, -6});
    engine::Label* message = Text(messageGo, MessageFontSize, Ink);
    message->SetAlignment(engine::TextAnchor::UpperLeft);
    GameObject* arrowGo = GameObject::Create("NextArrow", windowGo->transform());
    Rect(arrowGo, {36, 28}, ArrowPosition);
    engine::Image* arrow = Picture(arrowGo, "talk_next_arrow", false);
    arrow->SetRaycastTarget(false);
    auto* window = windowGo->AddComponent<Vellicor::TalkWindow>();
    window->SetParts(plate, name, message, arrow, click, windowGroup);

    GameObject* coverGo = GameObject::Create("FadeCover", playerGo->transform());
    Stretch(coverGo);
    auto* cover = coverGo->AddComponent<engine::CanvasGroup>();
    // The group's alpha carries the fade and the image only its colour, as Fading uses them. At
    // alpha 0 the white image does not show, and it never takes touches.
    cover->SetAlpha(0);
    engine::Image* coverImage = Picture(coverGo, "white_chip", false);
    coverImage->SetRaycastTarget(false);

    GameObject* buttons = GameObject::Create("ControlButtons", playerGo->transform());
    Stretch(buttons);
    GameObject* skipGo = GameObject::Create("SkipButton", buttons->transform());
    Rect(skipGo, SkipSize, SkipPosition);
    engine::Label* skipLabel = nullptr;
    UI::CustomButton* skip = MakeButton(skipGo, "ui_button_secondary", 28, &skipLabel);

    Marquet::TalkEventPlayer::Parts parts;
    parts.fadeScreen = cover;
    parts.fadeImage = coverImage;
    parts.backScreen = back;
    parts.bgNode = bg;
    parts.talkWindow = window;
    parts.controlButtonsNode = buttons;
    parts.skipButton = skip;
    parts.skipLabel = skipLabel;
    parts.standingPictureManager = manager;
    parts.screenShaker = shaker->AddComponent<Vellicor::TransformShaker>();
    player->SetParts(parts);
    // Without this link EventScreen has no player, and PlayRoutine refuses every request.
    screen->SetTalkEventPlayer(player);
    return root;
}

std::unique_ptr<GameObject> BuildSelectionScreen() {
    auto root = GameObject::CreateDetached("SelectionScreen");
    Stretch(root.get());
    auto* screen = root->AddComponent<SelectionScreen>();
    GameObject* column = GameObject::Create("Layout", root->transform());
    Rect(column, ChoiceColumnSize, {0, ChoiceColumnY});
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(ChoiceSpacing);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The pattern for the answers hangs on the root, not in the layout column, and is switched off
    // below. It thus neither shows nor takes up a place among the answers.
    GameObject* templateGo = GameObject::Create("Answer", root->transform());
    Rect(templateGo, ChoiceSize);
    UI::CustomButton* button = MakeButton(templateGo, "ui_button_primary", 30);
    GameObject* flash = GameObject::Create("Flash", templateGo->transform());
    Stretch(flash);
    engine::Image* flashImage = Picture(flash, "ui_dim", false);
    // The flash lies over the button and its label, so it starts transparent and lets touches
    // through to the button.
    flashImage->SetColor(Clear);
    flashImage->SetRaycastTarget(false);
    templateGo->SetActive(false);
    screen->SetParts(column->transform(), button);
    return root;
}

std::unique_ptr<GameObject> BuildTextInputWindow() {
    auto root = GameObject::CreateDetached("TextInputWindow");
    Stretch(root.get());
    auto* controller = root->AddComponent<UI::WindowController>();
    auto* window = root->AddComponent<Vellicor::TextInputWindow>();
    GameObject* dimGo = GameObject::Create("Background", root->transform());
    Stretch(dimGo);
    engine::Image* dim = Picture(dimGo, "ui_dim", false);
    dim->SetColor(Dim);
    GameObject* panel = GameObject::Create("Window", root->transform());
    // The panel spans -240 to 240. From the top, the title fills 95 to 205, the field -15 to 75,
    // the caption -75 to -25 and the button -210 to -110, so a larger part has little room before
    // it meets its neighbour.
    Rect(panel, InputPanelSize);
    Picture(panel, "ui_window_frame");
    GameObject* titleGo = GameObject::Create("Title", panel->transform());
    Rect(titleGo, {540, 110}, {0, 150});
    engine::Label* title = Text(titleGo, 32, Ink);
    GameObject* fieldGo = GameObject::Create("Field", panel->transform());
    Rect(fieldGo, FieldSize, {0, 30});
    Picture(fieldGo, "ui_plate");
    auto* field = fieldGo->AddComponent<engine::InputField>();
    GameObject* fieldText = GameObject::Create("Text", fieldGo->transform());
    Stretch(fieldText, {20, 8}, {20, 8});
    // The input field shows its content through a separate label, inset from the plate so the text
    // keeps clear of the border.
    field->SetTextComponent(Text(fieldText, 36, Cream, false));
    GameObject* captionGo = GameObject::Create("Caption", panel->transform());
    Rect(captionGo, {540, 50}, {0, -50});
    engine::Label* caption = Text(captionGo, 24, Ink, false);
    GameObject* decideGo = GameObject::Create("DecideButton", panel->transform());
    Rect(decideGo, {262, 100}, {0, -160});
    engine::Label* decideLabel = nullptr;
    UI::CustomButton* decide = MakeButton(decideGo, "ui_button_primary", 34, &decideLabel);
    // The controller gets the dim and the panel as separate parts, and the window in turn gets the
    // controller along with its own parts.
    controller->SetBackgroundImage(dim);
    controller->SetWindow(panel);
    window->SetParts(controller, title, caption, field, decide, decideLabel);
    return root;
}

} // namespace

// Only the builder functions are stored here; no object is made yet. The last two builders belong
// to their own classes.
void StoryTemplates::Register() {
    engine::TemplateRegistry::RegisterGlobal(std::string(EventScreen::PrefabPath), &BuildEventScreen);
    engine::TemplateRegistry::RegisterGlobal(std::string(SelectionScreen::PrefabPath), &BuildSelectionScreen);
    engine::TemplateRegistry::RegisterGlobal(std::string(Vellicor::TextInputWindow::PrefabPath), &BuildTextInputWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(StoryTextScreen::PrefabPath), &StoryTextScreen::BuildTemplate);
    engine::TemplateRegistry::RegisterGlobal(std::string(Vellicor::TalkEventLogWindow::PrefabPath),
                                             &Vellicor::TalkEventLogWindow::BuildTemplate);
}

// Register must have run before, since the path is the key to the template. The result is a copy
// under the parent, and its Awake makes it the screen that EventScreen::Instance returns.
EventScreen* StoryTemplates::CreateEventScreen(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<EventScreen>(EventScreen::PrefabPath);
    return engine::Instantiate(*prefab, parent, false);
}

} // namespace Korvane::Scripts::Scenes::Common::Event
