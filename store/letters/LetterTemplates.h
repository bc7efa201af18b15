#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "store/letters/LetterPostButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The letter windows' templates at their "Prefabs/…" addresses, and the store's post box.
class LetterTemplates {
public:
    LetterTemplates() = delete;
    static void Register();
    // The post box on the store's canvas, its button at `position` before the lift.
    static LetterPostButton* BuildPostButton(engine::GameObject* parent, engine::Vector2 position);
};

} // namespace Korvane::Scripts::Scenes::Store
