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
        engine::Vector3 wall;
        engine::Vector3 floor;
        engine::Vector3 matTop;
        engine::Vector3 matBottom;
        engine::Vector3 furniture;
    };
    static Pieces BuildPieces(engine::Transform* world, const Layout& layout);
};

} // namespace Korvane::Scripts::Scenes::Store
