/*
 * Builds the scene that shows the UI kit: camera, language switcher, canvas, three buttons and a
 * balloon. Build only lays the objects out and hands the labels and the balloon to a KitGallery
 * component on the camera object. That component fills in the texts and opens the dialog, the
 * notice and the balloon when it starts, so it has to be given its parts during Build.
 */
#include "foundation/demo/KitGalleryScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/SpriteManager.h"
#include "foundation/demo/KitGallery.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/UiKitTemplates.h"

namespace Korvane::Scripts::Demo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Color Background = Color::FromRgba32(214, 190, 150);
constexpr Color Ink{0.29f, 0.18f, 0.10f, 1};

RectTransform* Node(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Raycasts are off so that a label lying on a button does not catch the touch meant for the
// button.
engine::Label* Text(engine::Transform* parent, Vector2 position, Vector2 size, const std::string& text, float fontSize) {
    auto* label = Node(parent, "Label", position, size)->gameObject()->AddComponent<engine::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(Ink);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// The key serves twice, in the object's name and as the term for the label, which stays empty
// until KitGallery::Start looks the term up. The label's box is 70 high in a 90 high button and
// raised by 4, which leaves 6 above it and 14 below.
void SampleButton(KitGallery* gallery, engine::Transform* parent, Vector2 position, const char* sprite, const char* key,
                  bool enabled) {
    RectTransform* rt = Node(parent, std::string("Button ") + key, position, {200, 90});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    image->SetType(engine::Image::Type::Sliced);
    auto* button = rt->gameObject()->AddComponent<UI::CustomButton>();
    gallery->AddTerm(Text(rt, {0, 4}, {180, 70}, "", 30), key);
    if (!enabled) button->Disable();
}

void Build(engine::Scene&) {
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag(engine::Camera::MainCameraTag);
    cameraGo->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(Background);

    GameObject::Create("LanguageSwitcher")->AddComponent<Marquet::I2LocalizationLanguageSwitcher>();

    GameObject* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(engine::SortingLayer::UI);
    engine::Transform* root = canvasGo->transform();
    // A literal and not a term, so the title stays the same whatever the language.
    Text(root, {0, 560}, {680, 80}, "UI Kit · UIキット", 44);
    // Has to exist before the buttons, which add their labels to its list of terms.
    auto* gallery = cameraGo->AddComponent<KitGallery>();
    // Centres 220 apart and a width of 200 leave gaps of 20 between the buttons.
    SampleButton(gallery, root, {-220, -330}, "ui_button_primary", "System/Purchase", true);
    SampleButton(gallery, root, {0, -330}, "ui_button_secondary", "System/Cancel", true);
    SampleButton(gallery, root, {220, -330}, "ui_button_primary", "System/OK", false);

    // A customer stand-in with the balloon it carries, on the world's plane.
    GameObject* customer = GameObject::Create("Customer");
    // The customer has no parent, so this is a position in the world and not one on the canvas.
    customer->transform()->SetPosition({-200, -600, 0});
    Scenes::Common::DotMessageBalloon* balloon = UI::UiKitTemplates::BuildDotMessageBalloon(customer->transform(), 30);

    // Start shows the balloon line only if it finds a balloon here.
    gallery->SetBalloon(balloon);
}

} // namespace

void KitGalleryScene::Register() {
    UI::UiKitTemplates::Register();
    engine::SceneManager::RegisterGlobal(Name, &Build);
}

} // namespace Korvane::Scripts::Demo
