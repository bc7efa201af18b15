/*
 * Adds or reuses the components a template object needs and sets them up, returning each one so
 * that the caller can adjust it further.
 */
#include "foundation/ui/TemplateLayout.h"

#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::UI::TemplateLayout {

engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 size, engine::Vector2 position) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    // Reuses an existing rect, so a second call lays the object out again instead of adding
    // another.
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::RectTransform* Stretch(engine::GameObject* go, engine::Vector2 insetMin, engine::Vector2 insetMax) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin(insetMin);
    // The max offset runs from the top right corner, so a margin has to be negated: {16, 10}
    // becomes {-16, -10}.
    rt->SetOffsetMax({-insetMax.x, -insetMax.y});
    return rt;
}

engine::Image* Picture(engine::GameObject* go, std::string_view sprite, bool sliced) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Label* Text(engine::GameObject* go, float fontSize, engine::Color color, bool wrap) {
    auto* label = go->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetEnableWordWrapping(wrap);
    // Lets a press on the text reach the graphic beneath, such as the button it labels.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace Korvane::Scripts::UI::TemplateLayout
