#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The pieces the store's scene and windows are laid out from, on the 720 x 1280 frame: cocoa ink
// on paper, the UI kit's pictures, one world unit per design pixel.
class StoreLayout {
public:
    StoreLayout() = delete;

    static constexpr engine::Color Ink{0.29f, 0.18f, 0.10f, 1};
    static constexpr engine::Color Paper{1.0f, 0.95f, 0.85f, 1};
    static constexpr engine::Color Dim{0.12f, 0.07f, 0.03f, 0.6f};

    static engine::RectTransform* Node(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size);
    static engine::RectTransform* Stretch(engine::Transform* parent, const std::string& name);
    // An atlas picture that lets taps through unless `raycast`.
    static engine::Image* Picture(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                  engine::Vector2 position, engine::Vector2 size, bool sliced = false,
                                  bool raycast = false);
    // A centred label that takes no taps.
    static engine::Label* Text(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, float fontSize, std::string_view text = {},
                               engine::Color color = Ink);
    // A label showing a term in the current language.
    static engine::Label* Term(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, float fontSize, std::string_view key, engine::Color color = Ink);
    // A kit button with a centred caption: the term `key`, or `text` when no key is given.
    static UI::CustomButton* Button(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size, std::string_view sprite, std::string_view key,
                                    float fontSize, std::string_view text = {});
    // A gauge 0..1 that takes no taps: a frame with a fill stretched to the value.
    static engine::Slider* Gauge(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                 engine::Vector2 size);
    // A world sprite of the main atlas (or a raw image when `raw`).
    static engine::SpriteRenderer* Sprite(engine::Transform* parent, const std::string& name, std::string_view sprite,
                                          engine::Vector3 position, engine::SortingLayer layer, int order,
                                          bool raw = false);
    // Sparkles drawn above the screens, played by code.
    static engine::ParticleSystem* Sparkles(engine::Transform* parent, const std::string& name, engine::Color color,
                                            float radius);
};

} // namespace Korvane::Scripts::Scenes::Store
