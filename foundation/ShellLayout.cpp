/*
 * Builds screen objects in code: a camera with its canvas first, then nodes under it that receive
 * pictures, texts and buttons. Node and Stretch create the rectangles, Picture and Text add a
 * component to an existing one, and Term and Button combine these. Callers get raw pointers to
 * objects that the scene hierarchy holds.
 */
#include "foundation/ShellLayout.h"

#include "engine/render/SortingLayer.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/LocalizedLabel.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Common {

using engine::GameObject;

// The canvas draws through the camera made here, so the camera comes first. The camera pointer is
// written only when the caller passes a place for it; the canvas transform is returned as the
// parent for further nodes.
engine::Transform* ShellLayout::CameraAndCanvas(engine::Color background, engine::Camera** camera) {
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag(engine::Camera::MainCameraTag);
    // Ten units before the plane z = 0, the distance PointerWorldPoint uses as its depth when this
    // is the main camera.
    cameraGo->transform()->SetPosition({0, 0, -10});
    auto* cam = cameraGo->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(background);
    if (camera) *camera = cam;

    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetSortingLayer(engine::SortingLayer::UI);
    return canvasGo->transform();
}

// Anchors are left at their defaults, so position and size are read against those.
engine::RectTransform* ShellLayout::Node(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::RectTransform* ShellLayout::Stretch(engine::Transform* parent, const std::string& name) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors on the parent's corners the size delta is the difference from the parent's
    // size, so 0 fills it exactly.
    rt->SetSizeDelta({0, 0});
    return rt;
}

engine::Image* ShellLayout::Picture(engine::RectTransform* node, std::string_view sprite, bool sliced) {
    auto* image = node->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    // Slicing keeps the sprite's borders unscaled when the node is larger than the sprite.
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Label* ShellLayout::Text(engine::RectTransform* node, std::string_view text, float fontSize,
                                 engine::Color color) {
    auto* label = node->gameObject()->AddComponent<engine::Label>();
    label->SetText(std::string(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetEnableWordWrapping(true);
    // Labels lie over other graphics such as a button's image; as a raycast target the text would
    // take the pointer from them.
    label->SetRaycastTarget(false);
    return label;
}

engine::Label* ShellLayout::Term(engine::RectTransform* node, std::string_view key, float fontSize,
                                 engine::Color color) {
    engine::Label* label = Text(node, "", fontSize, color);
    // Added after Text, so the label already exists on the object when the localizing component
    // arrives.
    node->gameObject()->AddComponent<LocalizedLabel>()->SetKey(std::string(key));
    return label;
}

UI::CustomButton* ShellLayout::Button(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size, std::string_view sprite, std::string_view key,
                                      float fontSize, engine::Label** label) {
    engine::RectTransform* node = Node(parent, name, position, size);
    engine::Image* image = Picture(node, sprite, true);
    auto* button = node->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    // The label node is 28 narrower and 20 lower than the button and sits 2 above its centre: a
    // 200 x 80 button gets a 172 x 60 label.
    engine::RectTransform* labelNode = Node(node, "Label", {0, 2}, {size.x - 28, size.y - 20});
    // An empty key gives an empty label without a LocalizedLabel, for a caller that sets the text
    // itself through the label pointer.
    engine::Label* shown = key.empty() ? Text(labelNode, "", fontSize) : Term(labelNode, key, fontSize);
    if (label) *label = shown;
    return button;
}

} // namespace Korvane::Scripts::Scenes::Common
