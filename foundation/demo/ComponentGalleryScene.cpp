/*
 * Builds a demo scene in code: Register hands Build to the scene manager, and Build makes the
 * camera, the canvas and the sample components. The helpers before Build each create one kind of
 * object at a position relative to its parent. Fixed values go into the save before the counters
 * that show them are made. The ComponentGallery on the camera object keeps the tabs and counts
 * pointer events, which reach it through the subscriptions made in SetTouchArea.
 */
#include "foundation/demo/ComponentGalleryScene.h"

#include <string>

#include "data/rules/Energy.h"
#include "data/rules/Gem.h"
#include "data/rules/Money.h"
#include "data/rules/PlayerLooksType.h"
#include "data/rules/Popularity.h"
#include "data/save/Save.h"
#include "data/save/records/PlayerEnergy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/SpriteManager.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/effects/NewMark.h"
#include "foundation/platform/UVScroller.h"
#include "foundation/status/StatusDisplayers.h"
#include "foundation/ui/UiKitTemplates.h"

namespace Korvane::Scripts::Demo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using MasterData::Types::InteriorCategory;
using Scenes::Common::CharacterAnimatorState;

constexpr Color Background = Color::FromRgba32(214, 190, 150);
constexpr Color Ink{0.17f, 0.13f, 0.21f, 1};
constexpr Color TabText{1, 0.96f, 0.88f, 1};
constexpr Color SelectedTabText{0.17f, 0.13f, 0.21f, 1};
// Two plates fit in a row: centred at -172 and 172 and 320 wide, they leave 24 units between them.
constexpr Vector2 PlateSize{320, 72};
// Build sets the tabs 172 apart, so a width of 164 leaves 8 between neighbours.
constexpr Vector2 TabSize{164, 76};
constexpr float CharacterSize = 128;

RectTransform* Node(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// The raycast target is off so that decoration takes no touches from what lies under it. Sliced
// stretches the middle of a sprite and keeps its borders, which frames and plates need when they
// are drawn at another size.
engine::Image* Picture(RectTransform* rt, const char* sprite, bool sliced = false) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

// The label comes back without text; the caller, or the component that is given the label, fills
// it in.
engine::Label* Text(engine::Transform* parent, Vector2 position, Vector2 size, float fontSize, Color color,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto* label = Node(parent, "Label", position, size)->gameObject()->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(anchor);
    label->SetRaycastTarget(false);
    return label;
}

// A plate with an icon and a counter of type T on its label.
template <class T>
void Counter(engine::Transform* parent, Vector2 position, const char* icon) {
    RectTransform* plate = Node(parent, "Counter", position, PlateSize);
    // The plate stays inactive until T has its label, so T is not enabled while it has nothing to
    // write to.
    plate->gameObject()->SetActive(false);
    Picture(plate, "ui_counter_plate", true);
    // From the plate's centre the icon sits at -160 + 40 = -120 and spans -144 to -96. The label,
    // 220 wide around 28, spans -82 to 138 and so stays clear of it.
    Picture(Node(plate, "Icon", {-PlateSize.x / 2 + 40, 0}, {48, 48}), icon);
    engine::Label* label = Text(plate, {28, 0}, {PlateSize.x - 100, 56}, 30, Ink, engine::TextAnchor::MiddleRight);
    plate->gameObject()->AddComponent<T>()->SetLabel(label);
    plate->gameObject()->SetActive(true);
}

UI::InteriorTab* Tab(engine::Transform* parent, Vector2 position, InteriorCategory category) {
    RectTransform* rt = Node(parent, "Tab", position, TabSize);
    // Inactive until the tab has its parts, colours and category, so that it is enabled with all
    // of them set.
    rt->gameObject()->SetActive(false);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(UI::InteriorTab::NormalSprite));
    image->SetType(engine::Image::Type::Sliced);
    auto* button = rt->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    // The tab's own pictures tell selected from not: the button keeps its colour.
    button->SetDisabledColor(Color::white());
    engine::Label* label = Text(rt, {0, 2}, {TabSize.x - 16, 56}, 28, TabText);
    auto* tab = rt->gameObject()->AddComponent<UI::InteriorTab>();
    tab->SetParts(button, label, image);
    tab->SetTextColors(TabText, SelectedTabText);
    tab->SetCategory(category);
    rt->gameObject()->SetActive(true);
    return tab;
}

void Walker(engine::Transform* parent, Vector2 position, int characterId, CharacterAnimatorState state) {
    auto* character = Scenes::Common::ImageCharacter::Create(parent);
    character->rectTransform()->SetAnchoredPosition(position);
    character->InitializePlayIfNeeded(characterId, state);
}

// The player looks and the adviser, through the same portrait with other frames.
void Looks(engine::Transform* parent, Vector2 position, int looks, CharacterAnimatorState state) {
    auto* character = Scenes::Common::ImageCharacter::Create(parent);
    character->rectTransform()->SetAnchoredPosition(position);
    auto* animator = character->animator();
    // Positive numbers are player looks; 0 selects the adviser's frames.
    if (looks > 0) animator->SetSpritesByPlayerId(Scenes::Common::PlayerLooksType(looks));
    else animator->SetSpritesAdviser();
    animator->Play(state);
}

void Build(engine::Scene&) {
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag(engine::Camera::MainCameraTag);
    cameraGo->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(Background);
    GameObject::Create("LanguageSwitcher")->AddComponent<Marquet::I2LocalizationLanguageSwitcher>();

    using SaveData::Save;
    // The counters made further down show these records, so the values have to be in the save
    // first. The calls replace what the current save held.
    Save::Store().SetMoney(Scenes::Common::Money(12345));
    Save::Store().SetPopularity(Scenes::Common::Popularity(678));
    Save::Store().SetGem(Scenes::Common::Gem(9));
    Save::PlayerEnergy().Set(Scenes::Common::Energy(0));

    GameObject* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(engine::SortingLayer::UI);
    engine::Transform* root = canvasGo->transform();
    // Made before the tabs and the touch area, because both are handed to it.
    auto* gallery = cameraGo->AddComponent<ComponentGallery>();

    Text(root, {0, 570}, {680, 70}, 44, Ink)->SetText("Components · 部品");

    Counter<Scenes::Common::WalletDisplayer>(root, {-172, 470}, "icon_coin");
    Counter<Scenes::Common::PopularityDisplayer>(root, {172, 470}, "icon_popularity");
    Counter<Scenes::Common::GemDisplayer>(root, {-172, 385}, "icon_gem");
    Counter<Scenes::Common::EnergyDisplayer>(root, {172, 385}, "icon_energy");

    // The window's body under its tabs.
    Picture(Node(root, "TabBody", {0, 30}, {700, 420}), "ui_window_frame", true);
    // The tabs take categories 1 to 4 at x = -258, -86, 86 and 258, a row centred on 0. Their
    // lower edge is at 268 - 38 = 230 and the body's upper edge at 30 + 210 = 240, so the two
    // overlap by 10 and no gap shows.
    float x = -258;
    for (int c = 1; c <= 4; ++c, x += 172) gallery->AddTab(Tab(root, {x, 268}, static_cast<InteriorCategory>(c)));
    // front() here and back() below need the loop to have filled the list.
    gallery->tabs().front()->Select();
    // The mark reaches 60 + 36 = 96 to the right while the tab ends at 82, so it hangs 14 over the
    // side; upwards it reaches 60 against the tab's 38.
    RectTransform* mark = Node(gallery->tabs().back()->transform(), "NewMark", {60, 40}, {72, 40});
    Picture(mark, "ui_new_mark");
    mark->gameObject()->AddComponent<Scenes::Common::NewMark>();

    RectTransform* stage = Node(root, "Walkers", {0, 30}, {680, 400});
    Walker(stage, {-240, 90}, 1, CharacterAnimatorState::WalkDown);
    Walker(stage, {-80, 90}, 5, CharacterAnimatorState::WalkLeft);
    Walker(stage, {80, 90}, 14, CharacterAnimatorState::WalkRight);
    Walker(stage, {240, 90}, 22, CharacterAnimatorState::WalkUp);
    Looks(stage, {-240, -80}, 1, CharacterAnimatorState::WalkDown);
    Looks(stage, {-80, -80}, 2, CharacterAnimatorState::WalkDown);
    Looks(stage, {80, -80}, 0, CharacterAnimatorState::WalkRight);
    Walker(stage, {240, -80}, 31, CharacterAnimatorState::WalkLeft);

    // The touch area: a scrolling tile that counts what a pressed finger does on it.
    RectTransform* area = Node(root, "TouchArea", {0, -330}, {640, 240});
    // StartOnEnable takes effect when the object is enabled, so the direction and the flag are set
    // while it is inactive.
    area->gameObject()->SetActive(false);
    auto* tile = area->gameObject()->AddComponent<engine::Image>();
    // Picture would turn the raycast target off, and this image is what a pointer has to hit. The
    // label laid over it comes from Text, which has raycasts off and lets the pointer through.
    tile->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_scroll_tile"));
    auto* scroller = area->gameObject()->AddComponent<Scenes::Main::UVScroller>();
    scroller->SetDirection({0.5f, 0.25f, 0});
    scroller->SetStartOnEnable(true);
    auto* collision = area->gameObject()->AddComponent<Scenes::Store::TouchCollision>();
    area->gameObject()->SetActive(true);
    gallery->SetTouchArea(collision, Text(area, {0, 0}, {600, 80}, 40, Ink));
}

} // namespace

// The area must not be null, since its streams are used at once. Each event on the four streams
// adds one: an enter, a down, two moves and an exit make 5. A second call with the same area would
// subscribe again and count its events twice.
void ComponentGallery::SetTouchArea(Scenes::Store::TouchCollision* area, engine::Label* countLabel) {
    _touchArea = area;
    _countLabel = countLabel;
    for (auto stream : {area->OnPointerEnterAsObservable(), area->OnPointerMoveAsObservable(),
                        area->OnPointerDownAsObservable(), area->OnPointerExitAsObservable()}) {
        // The handler holds a Ref and checks it, because gallery and area sit on different objects
        // and the gallery may go first. AddTo ends the subscription together with the area.
        engine::Ref<ComponentGallery> self = this;
        stream.Subscribe([self](engine::Unit) {
            if (!self) return;
            ++self->_touchEvents;
            self->ShowCount();
        }).AddTo(area);
    }
    // Puts the starting count on the label before an event has arrived.
    ShowCount();
}

void ComponentGallery::ShowCount() {
    if (_countLabel) _countLabel->SetText("Touch · タッチ  " + std::to_string(_touchEvents));
}

// Has to run before the scene is loaded, since Build creates components that rely on these
// templates.
void ComponentGalleryScene::Register() {
    UI::UiKitTemplates::Register();
    Scenes::Common::ImageCharacter::RegisterTemplate();
    engine::SceneManager::RegisterGlobal(Name, &Build);
}

} // namespace Korvane::Scripts::Demo
