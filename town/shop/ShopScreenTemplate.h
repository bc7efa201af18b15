#pragma once

namespace Korvane::Scripts::Scenes::Town {

// "Prefabs/ShopScreen.prefab": the shop's room, the keeper's talk, the arrows and the menu, on a
// canvas of its own over the town. The menu sits three levels under the root, so the windows it
// opens go under the root and die with the screen.
class ShopScreenTemplate {
public:
    ShopScreenTemplate() = delete;
    static constexpr int SortingOrder = 20;
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Town
