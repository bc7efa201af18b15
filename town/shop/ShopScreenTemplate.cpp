/*
 * Builds the object tree of the shop screen in code and registers the builder under the path that
 * ShopScreen::Create loads. The tree is made from the background forward: backdrop, room with its
 * figures, arrows, talk panel, menu. Helper functions each build one branch and return the
 * component or node that BuildShopScreen wires into the ShopScreen component at the end. The
 * layers for arrows, talk and menu are separate nodes so that they can be hidden and faded as
 * units during talk events. Node names and depth matter, because other code looks up children by
 * name and climbs parents by count.
 */
#include "town/shop/ShopScreenTemplate.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ShellLayout.h"
#include "foundation/SpriteManager.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/animation/ImageCharacterAnimator.h"
#include "foundation/animation/SimpleImageAnimator.h"
#include "foundation/effects/NewMark.h"
#include "foundation/ui/TemplateLayout.h"
#include "town/TownLayout.h"
#include "town/making/ShopMakingTimeDisplayer.h"
#include "town/shop/ShopBg.h"
#include "town/shop/ShopMenuSelectWindow.h"
#include "town/shop/ShopScreen.h"
#include "town/shop/ShopTalkWindow.h"

namespace Korvane::Scripts::Scenes::Town {

namespace {

using Common::ShellLayout;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color Backdrop{0.16f, 0.10f, 0.06f, 1};
constexpr Vector2 RoomSize{720, 900};
// Shared by the room and the arrows, so the arrows stay level with the room's middle when it
// moves.
constexpr float RoomY = 190;
// Given relative to the screen, unlike WalkerPosition, which is relative to the room; the keeper's
// node subtracts RoomY to make up for that.
constexpr Vector2 KeeperPosition{0, 250};
constexpr Vector2 WalkerPosition{-250, -180};
constexpr float WalkerSize = 140;
// One arrow sits at minus and one at plus this value. With a width of 96 they reach out to 348,
// just inside the room's half width of 360.
constexpr float ArrowX = 300;
constexpr Vector2 ArrowSize{96, 120};
constexpr Vector2 TalkSize{690, 200};
// Measured from the centres, the talk panel spans -305 to -105 and the menu panel, at MenuY with
// height 300, -630 to -330. That leaves 25 units between them, so a change to either height or
// position has to keep the other in mind.
constexpr float TalkY = -205;
constexpr int FriendshipPips = 4;
constexpr Vector2 MenuSize{700, 300};
constexpr float MenuY = -480;
constexpr Vector2 MenuButtonSize{300, 104};
// Buttons 300 wide at -165 and 165 cover -315 to -15 and 15 to 315: a gap of 30 between them and
// 35 to each edge of the 700 wide panel.
constexpr float MenuButtonX = 165;
constexpr float MenuButtonY = -72;

// The CanvasGroup is what lets ShopScreen fade the layer back in after an event; without it the
// layer would pop up at once.
GameObject* Group(engine::Transform* parent, const std::string& name) {
    RectTransform* node = ShellLayout::Stretch(parent, name);
    node->gameObject()->AddComponent<engine::CanvasGroup>();
    return node->gameObject();
}

// Builds a chain in which each part drives the one before: character, character animator, frame
// animator, image. No sprite is set here; the finished character is handed to ShopBg.
Common::ImageCharacter* Walker(engine::Transform* parent) {
    RectTransform* node = ShellLayout::Node(parent, "MasterCharacter", WalkerPosition, {WalkerSize, WalkerSize});
    auto* image = node->gameObject()->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    // Takes no taps, so pressing the figure still reaches the background and closes the screen.
    image->SetRaycastTarget(false);
    auto* frames = node->gameObject()->AddComponent<Utility::SimpleImageAnimator>();
    frames->SetRenderer(image);
    // A quarter of a second per frame, so four frames a second.
    frames->SetDelayPerFrame(0.25f);
    auto* animator = node->gameObject()->AddComponent<Common::ImageCharacterAnimator>();
    animator->SetAnimator(frames);
    auto* character = node->gameObject()->AddComponent<Common::ImageCharacter>();
    character->SetAnimator(animator);
    return character;
}

// The frame is no raycast target, so a tap on the talk panel passes through to the background.
ShopTalkWindow* Talk(engine::Transform* parent, ShopScreen* screen) {
    RectTransform* panel = ShellLayout::Node(parent, "ShopTalkWindow", {0, TalkY}, TalkSize);
    ShellLayout::Picture(panel, "ui_window_frame", true)->SetRaycastTarget(false);
    engine::Label* name = TownLayout::Line(panel, "NameLabel", {-150, 62}, {340, 44}, 30);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    RectTransform* pips = ShellLayout::Node(panel, "Friendship", {200, 62}, {220, 44});
    // Four pips 50 apart land at -75, -25, 25 and 75, centred on the row. The start value belongs
    // to this count: five pips would have to start at -100.
    for (int i = 0; i < FriendshipPips; ++i) {
        TownLayout::Icon(pips, "Pip" + std::to_string(i + 1), {-75.0f + 50.0f * static_cast<float>(i), 0}, {40, 40},
                         "icon_friendship_2");
    }
    engine::Label* message = TownLayout::Line(panel, "MessageLabel", {0, -28}, {630, 120}, 28);
    message->SetAlignment(engine::TextAnchor::UpperLeft);
    auto* talk = panel->gameObject()->AddComponent<ShopTalkWindow>();
    // Hands over the node that holds the pips, not the single icons.
    talk->SetParts(screen, name, message, pips->gameObject());
    return talk;
}

ShopMenuSelectWindow* Menu(engine::Transform* parent) {
    // Three levels under the screen's root: layer, area, window.
    RectTransform* area = ShellLayout::Stretch(parent, "MenuArea");
    // ShopMenuSelectWindow finds the parent for its windows by climbing three levels from this
    // node. Adding or removing a level here would put those windows under the wrong node.
    RectTransform* root = ShellLayout::Stretch(area, "ShopMenuSelectWindow");
    // Has to sit on the same object as ShopMenuSelectWindow, which fetches it from its own object
    // in Awake.
    auto* controller = root->gameObject()->AddComponent<UI::WindowController>();
    RectTransform* panel = ShellLayout::Node(root, "Window", {0, MenuY}, MenuSize);
    // Left as a raycast target, unlike the talk panel's frame, so a tap between the menu's buttons
    // does not fall through and close the screen.
    ShellLayout::Picture(panel, "ui_window_frame", true);
    controller->SetWindow(panel->gameObject());

    // The sprite of shop 1 only fills the place until Setup puts in the icon of the shop shown.
    engine::Image* icon = TownLayout::Icon(panel, "ShopIcon", {-262, 70}, {120, 120}, "icon_town_shop_1");
    engine::Label* name = TownLayout::Line(panel, "NameLabel", {20, 70}, {420, 60}, 34);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    UI::CustomButton* close = TownLayout::CloseButton(panel, {305, 112});

    UI::CustomButton* making = TownLayout::Button(panel, "MakingButton", {-MenuButtonX, MenuButtonY}, MenuButtonSize,
                                                  "ui_button_primary", "Town/MakingButton", 34);
    // Placed exactly over the making button; UpdateButtons keeps only one of the two active.
    UI::CustomButton* help = TownLayout::Button(panel, "HelpButton", {-MenuButtonX, MenuButtonY}, MenuButtonSize,
                                                "ui_button_primary", "", 32);
    // The time left shows on the button that leads to the job, so only while there is one.
    help->transform()->Find("Label")->gameObject()->SetActive(false);
    // Title and time stand at 16 and -24 to share the button's height as two lines, in place of
    // its single centred label.
    TownLayout::Line(help->transform(), "Title", {0, 16}, {260, 44}, 32, "Town/HelpButton");
    engine::Label* time = TownLayout::Line(help->transform(), "MakingTime", {0, -24}, {260, 36}, 28);
    // The displayer sits on the very label it writes to, inside the help button, so it is switched
    // off together with that button.
    auto* timeDisplayer = time->gameObject()->AddComponent<Store::ShopMakingTimeDisplayer>();
    timeDisplayer->SetTimeLabel(time);
    UI::CustomButton* recipe = TownLayout::Button(panel, "RecipeButton", {MenuButtonX, MenuButtonY}, MenuButtonSize,
                                                  "ui_button_secondary", "", 32);
    // The button's own label gives way to the title and the count.
    recipe->transform()->Find("Label")->gameObject()->SetActive(false);
    TownLayout::Line(recipe->transform(), "Title", {0, 16}, {260, 44}, 32, "Town/RecipeButton");
    engine::Label* count = TownLayout::Line(recipe->transform(), "Count", {0, -24}, {200, 36}, 26);
    // On a button of 300 by 104 the mark reaches 160 to the right and 62 up, so it overlaps the
    // top right corner by 10 each way.
    RectTransform* mark = ShellLayout::Node(recipe->transform(), "NewMark", {124, 42}, {72, 40});
    ShellLayout::Picture(mark, "ui_new_mark")->SetRaycastTarget(false);
    mark->gameObject()->AddComponent<Common::NewMark>();

    auto* menu = root->gameObject()->AddComponent<ShopMenuSelectWindow>();
    // The values follow the order of the fields in Parts. The four buttons have the same type, so
    // swapping two would still compile and connect the wrong actions.
    menu->SetParts({icon, name, timeDisplayer, close, making, help, recipe, count, mark->gameObject()});
    return menu;
}

// The caller owns the returned root, and with it the tree that the wired pointers refer to. No
// shop is chosen here; that is left to Show on an instance.
std::unique_ptr<GameObject> BuildShopScreen() {
    auto root = GameObject::CreateDetached("ShopScreen");
    UI::TemplateLayout::Stretch(root.get());
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    // Layer and order are set together with override sorting, so the screen's depth comes from
    // these values and not from a canvas above it.
    canvas->SetSortingLayer(engine::SortingLayer::UI);
    canvas->SetSortingOrder(ShopScreenTemplate::SortingOrder);
    canvas->SetOverrideSorting(true);
    auto* screen = root->AddComponent<ShopScreen>();

    // Stays a raycast target, because ShopScreen turns a press on it into Hide. The pictures of
    // the room in front of it switch theirs off for the same reason.
    engine::Image* background = ShellLayout::Picture(ShellLayout::Stretch(root->transform(), "Background"), "white_chip");
    background->SetColor(Backdrop);

    RectTransform* room = ShellLayout::Node(root->transform(), "ShopBg", {0, RoomY}, RoomSize);
    auto* bgImage = room->gameObject()->AddComponent<engine::Image>();
    bgImage->SetRaycastTarget(false);
    // Turns the screen position into one relative to the room: {0, 250} minus {0, 190} gives {0,
    // 60}.
    RectTransform* keeper = ShellLayout::Node(room, "MasterPicture", KeeperPosition - Vector2{0, RoomY}, {360, 540});
    auto* keeperImage = keeper->gameObject()->AddComponent<engine::Image>();
    keeperImage->SetRaycastTarget(false);
    Common::ImageCharacter* walker = Walker(room);
    room->gameObject()->AddComponent<ShopBg>()->SetParts(screen, bgImage, keeperImage, walker);

    GameObject* arrows = Group(root->transform(), "Arrows");
    UI::CustomButton* prev = TownLayout::Button(arrows->transform(), "PrevButton", {-ArrowX, RoomY}, ArrowSize,
                                                "ui_button_secondary", "", 44);
    UI::CustomButton* next = TownLayout::Button(arrows->transform(), "NextButton", {ArrowX, RoomY}, ArrowSize,
                                                "ui_button_secondary", "", 44);
    // The arrow signs are set directly as text. Both lookups are used without a test, so the
    // buttons must keep a child named "Label" that carries the label component.
    prev->transform()->Find("Label")->GetComponent<engine::Label>()->SetText("<");
    next->transform()->Find("Label")->GetComponent<engine::Label>()->SetText(">");
    // The layer around the buttons lets taps through to the background.
    GameObject* talkLayer = Group(root->transform(), "TalkLayer");
    Talk(talkLayer->transform(), screen);
    GameObject* menuLayer = Group(root->transform(), "MenuLayer");
    ShopMenuSelectWindow* menu = Menu(menuLayer->transform());

    screen->SetMenuWindow(menu);
    // Next comes before prev here, though prev is built first. Both are buttons, so a mix-up would
    // compile and reverse the arrows.
    screen->SetParts(background, arrows, next, prev);
    // Background and room are left out and so stay in view during a talk event. Each object listed
    // comes from Group and therefore has the CanvasGroup needed for the fade.
    screen->SetHideWhenEventPlaying({arrows, talkLayer, menuLayer});
    return root;
}

} // namespace

// Hands over the builder function instead of a finished tree. The path has to match the one in
// ShopScreen::Create, so both use the same constant.
void ShopScreenTemplate::Register() {
    engine::TemplateRegistry::RegisterGlobal(std::string(ShopScreen::AssetPath), &BuildShopScreen);
}

} // namespace Korvane::Scripts::Scenes::Town
