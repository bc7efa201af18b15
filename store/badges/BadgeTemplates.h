#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "store/badges/BadgeCase.h"

namespace Korvane::Scripts::Scenes::Store {

// The badge case on the store's canvas: the shelf and its six badges, hidden until the case
// shows them.
class BadgeTemplates {
public:
    BadgeTemplates() = delete;
    static BadgeCase* BuildBadgeCase(engine::Transform* canvas, engine::Vector2 position);
};

} // namespace Korvane::Scripts::Scenes::Store
