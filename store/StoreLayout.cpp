/*
 * Builds the store's interface and scene objects in code, each helper creating a child under the
 * given parent and returning the component the caller goes on to set up. The helpers stack: Node
 * gives a placed rectangle, Picture and Text put an image or a label on it, Term adds a
 * localization key to a Text, and Button and Gauge combine these. Sprite and Sparkles stand apart
 * and create their objects directly.
 */
#include "store/StoreLayout.h"

#include "engine/ui/TextAnchor.h"
#include "foundation/LocalizedLabel.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Store {

using engine::GameObject;

// Anchors are not touched, so the position counts from the anchor a new RectTransform starts with.
engine::RectTransform* StoreLayout::Node(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// With the anchors on the parent's opposite corners and no extra size, the rectangle takes the
// parent's size and follows it when that changes.
engine::RectTransform* StoreLayout::Stretch(engine::Transform* parent, const std::string& name) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

engine::Image* StoreLayout::Picture(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                    engine::Vector2 position, engine::Vector2 size, bool sliced, bool raycast) {
    auto* image = Node(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
    // An empty name skips the lookup and leaves the image without a sprite.
    if (!sprite.empty()) image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Label* StoreLayout::Text(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                 engine::Vector2 size, float fontSize, std::string_view text, engine::Color color) {
    auto* label = Node(parent, name, position, size)->gameObject()->AddComponent<engine::Label>();
    label->SetText(std::string(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetEnableWordWrapping(true);
    // Labels let taps through, so a caption does not block the button under it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Label* StoreLayout::Term(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                 engine::Vector2 size, float fontSize, std::string_view key, engine::Color color) {
    // The text starts empty, as the words come from the key set on the next line.
    engine::Label* label = Text(parent, name, position, size, fontSize, {}, color);
    label->gameObject()->AddComponent<Common::LocalizedLabel>()->SetKey(std::string(key));
    return label;
}

UI::CustomButton* StoreLayout::Button(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size, std::string_view sprite, std::string_view key,
                                      float fontSize, std::string_view text) {
    // The image must be a raycast target, since it is what catches the button's taps. It is sliced
    // so the borders keep their shape at any size.
    engine::Image* image = Picture(parent, name, sprite, position, size, true, true);
    auto* button = image->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    // Leaves a margin of 12 on the left and right and 8 above and below: a 200 by 80 button gets a
    // 176 by 64 caption.
    const engine::Vector2 captionSize{size.x - 24, size.y - 16};
    // A key wins over plain text; with neither, the button has no caption object at all.
    if (!key.empty())
        Term(image->transform(), "Label", {0, 2}, captionSize, fontSize, key);
    else if (!text.empty())
        Text(image->transform(), "Label", {0, 2}, captionSize, fontSize, text);
    return button;
}

engine::Slider* StoreLayout::Gauge(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size) {
    engine::Image* frame = Picture(parent, name, "ui_gauge_frame", position, size, true);
    // The fill is a child of the frame, so it is drawn over it and takes its size.
    engine::RectTransform* fill = Stretch(frame->transform(), "Fill");
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_gauge_fill"));
    fillImage->SetType(engine::Image::Type::Sliced);
    fillImage->SetRaycastTarget(false);
    auto* slider = frame->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    // The gauge only displays a value set by code; the player cannot drag it.
    slider->SetInteractable(false);
    return slider;
}

engine::SpriteRenderer* StoreLayout::Sprite(engine::Transform* parent, const std::string& name,
                                            std::string_view sprite, engine::Vector3 position,
                                            engine::SortingLayer layer, int order, bool raw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    // The raw flag chooses between a sprite looked up by itself and one from the atlas.
    renderer->SetSprite(raw ? Utility::SpriteManager::GetSprite(sprite) : Utility::SpriteManager::GetAtlasSprite(sprite));
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

// Sets up a one-shot burst that stays silent until Play is called. Nothing is emitted over time,
// so all the particles come from the single burst, and with lifetimes of 0.5 to 0.9 the last are
// gone about 0.9 seconds after it.
engine::ParticleSystem* StoreLayout::Sparkles(engine::Transform* parent, const std::string& name, engine::Color color,
                                              float radius) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    particles->SetDuration(0.6f);
    particles->SetBursts({{0, 24}});
    particles->SetRateOverTime(0);
    particles->SetStartLifetime({0.5f, 0.9f});
    particles->SetStartSpeed({120, 260});
    particles->SetStartSize({14, 26});
    particles->SetStartColor(color, engine::Color::white());
    particles->SetShapeRadius(radius);
    particles->SetEmitSpread(360);
    particles->SetFadeOverLifetime(true);
    particles->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_sparkle"));
    // The pop-up layer is set here for every caller, unlike Sprite, which takes its layer as an
    // argument.
    particles->SetSortingLayer(engine::SortingLayer::PopUp);
    return particles;
}

} // namespace Korvane::Scripts::Scenes::Store
