#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Korvane::Scripts::Scenes::Store {

// The store scene laid out on the 720 x 1280 frame, one world unit per design pixel with the
// camera on the origin: the street above y 200, the interior below it with the six tables in
// two columns of three and the walking row in front of them, the counters along the top, the
// fever and rank-up buttons over the street, the adviser at the wall, the table panel, the tab
// bar, the windows and one event screen above everything.
class StoreScene {
public:
    StoreScene() = delete;

    static constexpr std::string_view Name = "StoreScene";

    // World.
    static constexpr engine::Vector3 StreetPosition{0, 380, 0};
    static constexpr engine::Vector3 WallPosition{0, -40, 0};
    static constexpr engine::Vector3 FloorPosition{0, -400, 0};
    static constexpr engine::Vector3 MatTopPosition{0, -440, 0};
    static constexpr engine::Vector3 MatBottomPosition{0, -504, 0};
    static constexpr engine::Vector3 FurniturePosition{270, 70, 0};
    // The centre of the tables picture; its slots are 320 apart across and 150 down.
    static constexpr engine::Vector3 TablesPosition{0, -150, 0};
    static constexpr engine::Vector2 TableSize{260, 110};
    static constexpr float TableFrontY = -430;
    static constexpr engine::Vector3 AdviserPosition{-290, 96, 0};
    static constexpr engine::Vector3 ShopEnterPoint{-30, 190, 0};
    static constexpr engine::Vector3 ShopExitPoint{30, 190, 0};
    static constexpr engine::Vector3 LeftExitPoint{-420, 280, 0};
    static constexpr engine::Vector3 RightExitPoint{420, 280, 0};
    // Open floor between the walking row and the tab bar, clear of the tables.
    static constexpr engine::Rect CoinDropArea{-300, -498, 600, 48};

    // World position of table `id` (1 to 6): row by row, left then right.
    static engine::Vector3 TablePosition(int id);

    static void Register();
    // Lays the scene out in the active scene.
    static void Build();
};

} // namespace Korvane::Scripts::Scenes::Store
