/*
 * Places five fixed background sprites under the given interior root, at the positions StoreScene
 * defines.
 */
#include "store/standin/InteriorArt.h"

#include "store/StoreLayout.h"
#include "store/StoreScene.h"

namespace Korvane::Scripts::Scenes::Store::StandIn {

void InteriorArt::Build(engine::Transform* interior) {
    using L = StoreScene;
    using engine::SortingLayer;
    // The orders 1 to 4 within the background layer stack wallpaper, floor, mat and furniture;
    // both mat halves share 3.
    StoreLayout::Sprite(interior, "WallPaper", "store_wall_1", L::WallPosition, SortingLayer::BG, 1, true);
    StoreLayout::Sprite(interior, "Floor", "store_floor_1", L::FloorPosition, SortingLayer::BG, 2, true);
    StoreLayout::Sprite(interior, "MatBottom", "store_mat_1_bottom", L::MatBottomPosition, SortingLayer::BG, 3, true);
    StoreLayout::Sprite(interior, "MatTop", "store_mat_1_top", L::MatTopPosition, SortingLayer::BG, 3, true);
    StoreLayout::Sprite(interior, "Furniture", "store_furniture_1", L::FurniturePosition, SortingLayer::BG, 4, true);
}

} // namespace Korvane::Scripts::Scenes::Store::StandIn
