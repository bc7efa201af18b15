#pragma once

namespace Korvane::Scripts::Scenes::Collecting {

// The collecting scene's layout on the 720 x 1280 frame, and the window templates of its screens.
class CollectingScene {
public:
    CollectingScene() = delete;

    static constexpr int DungeonCount = 7;
    static constexpr int StarPlaces = 7;
    static constexpr int ItemSlots = 8;

    // The scene under "CollectingScene" and every template it opens.
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Collecting
