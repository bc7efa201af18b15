#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "store/interiors/StoreFloor.h"
#include "store/interiors/StoreFurniture.h"
#include "store/interiors/StoreMat.h"
#include "store/interiors/StoreWallPaper.h"

namespace Korvane::Scripts::Scenes::Store {

// The interior window's template at its address, and the store's four interior pieces.
class InteriorTemplates {
public:
    InteriorTemplates() = delete;
    static void Register();

    struct Pieces {
        StoreWallPaper* wallPaper = nullptr;
        StoreFloor* floor = nullptr;
        StoreMat* mat = nullptr;
        StoreFurniture* furniture = nullptr;
    };
    // Where the pieces stand in the store's world, on its 720 x 1280 frame.
    struct Layout {
        engine::Vector2 wall{0, 400};
        engine::Vector2 floor{0, -240};
        engine::Vector2 mat{0, -600};
        engine::Vector2 furniture{-240, 250};
    };
    static Pieces BuildPieces(engine::Transform* world, const Layout& layout);
};

} // namespace Korvane::Scripts::Scenes::Store
