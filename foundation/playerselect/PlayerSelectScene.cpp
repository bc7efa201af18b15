/*
 * Builds the player select screen in code and registers the builder under the scene's name. Build
 * makes the canvas, then the window node with its panel, cards, name field and decide button, then
 * hands these parts to PlayerSelectWindow and the window to the scene manager. The window node
 * stays inactive until the very end, because the window reads its parts when it wakes.
 */
#include "foundation/playerselect/PlayerSelectScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/playerselect/PlayerSelectSceneManager.h"

namespace Korvane::Scripts::Scenes::PlayerSelect {

namespace {

using Common::ShellLayout;
using engine::Color;
using engine::Vector2;

constexpr Color Background = Color::FromRgba32(214, 190, 150);
constexpr Color Hint{0.29f, 0.18f, 0.10f, 0.45f};
constexpr Color FieldTint{0.93f, 0.87f, 0.76f, 1};
constexpr Vector2 CardSize{280, 400};
constexpr float CardX = 160;
constexpr float CardY = 130;

// What the window needs of one card: the button that takes the press and the node that grows when
// the card is chosen.
struct Looks {
    UI::CustomButton* button;
    engine::Transform* node;
};

// Builds one card as a framed plate with the button on it and the character picture as a child.
// The returned node is the picture and not the card, so a choice scales the figure while frame and
// press area keep their size.
Looks MakeLooks(engine::Transform* parent, const char* name, float x, const char* sprite) {
    engine::RectTransform* card = ShellLayout::Node(parent, name, {x, CardY}, CardSize);
    engine::Image* plate = ShellLayout::Picture(card, "ui_button_secondary", true);
    auto* button = card->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(plate);
    // The chosen card stays bright: only its size tells the choice.
    button->SetDisabledColor(Color::white());
    button->SetScaleOnPressed(false);
    engine::RectTransform* picture = ShellLayout::Node(card->transform(), "Picture", {0, 0}, {240, 340});
    ShellLayout::Picture(picture, sprite)->SetPreserveAspect(true);
    // The picture lies over the plate and would catch the pointer itself; without raycasts the
    // press lands on the plate, which is the button's image.
    picture->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return {button, picture->transform()};
}

void Build(engine::Scene&) {
    engine::Transform* canvas = ShellLayout::CameraAndCanvas(Background);
    engine::RectTransform* windowNode = ShellLayout::Node(canvas, "PlayerSelectWindow", {0, 0}, {720, 1280});
    // Inactive from here on, so that adding PlayerSelectWindow below does not wake it before
    // SetParts has run.
    windowNode->gameObject()->SetActive(false);
    engine::Transform* root = windowNode->transform();

    engine::RectTransform* panel = ShellLayout::Node(root, "Panel", {0, 40}, {680, 1080});
    ShellLayout::Picture(panel, "ui_window_frame", true);
    ShellLayout::Term(ShellLayout::Node(root, "Heading", {0, 460}, {600, 120}), "PlayerSelect/Heading", 40);

    // The centres are 320 apart and each card is 280 wide, which leaves a gap of 40 between them.
    const Looks male = MakeLooks(root, "Type1Button", -CardX, "player_1_down_1");
    const Looks female = MakeLooks(root, "Type2Button", CardX, "player_2_down_1");

    engine::RectTransform* field = ShellLayout::Node(root, "NameField", {0, -200}, {520, 100});
    ShellLayout::Picture(field, "ui_window_frame", true)->SetColor(FieldTint);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    // Sits beside the input field on the same object and tells the window of a press, which the
    // window answers with a sound.
    auto* press = field->gameObject()->AddComponent<UI::PointerDownTrigger>();
    engine::Label* text = ShellLayout::Text(ShellLayout::Node(field->transform(), "Text", {0, 0}, {480, 80}), "", 40);
    engine::Label* placeholder = ShellLayout::Term(ShellLayout::Node(field->transform(), "Placeholder", {0, 0}, {480, 80}),
                                                   "PlayerSelect/Placeholder", 32, Hint);
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);

    UI::CustomButton* decide = ShellLayout::Button(root, "DecideButton", {0, -360}, {300, 110}, "ui_button_primary",
                                                   "PlayerSelect/Action", 38);

    auto* window = windowNode->gameObject()->AddComponent<PlayerSelectWindow>();
    window->SetParts(male.button, female.button, male.node, female.node, decide, input, press);

    engine::GameObject* managerGo = engine::GameObject::Create("PlayerSelectSceneManager");
    managerGo->AddComponent<Common::MainSceneLoader>();
    // The manager needs its window before it is initialized: its OnInitialize returns at once
    // without one, and a decision would then lead nowhere.
    managerGo->AddComponent<PlayerSelectSceneManager>()->SetPlayerSelectWindow(window);
    // Awake last, with every part in place and the save already loaded.
    windowNode->gameObject()->SetActive(true);
}

} // namespace

void PlayerSelectScene::Register() { engine::SceneManager::RegisterGlobal(Name, &Build); }

} // namespace Korvane::Scripts::Scenes::PlayerSelect
