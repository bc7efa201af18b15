#pragma once

#include "engine/core/Scene.h"

namespace Korvane::Scripts::Scenes::Menu {

// Lays out the menu scene on the 720 x 1280 frame: the player's card at the top, the main menu,
// the sub-menu and the tab bar.
class MenuScene {
public:
    MenuScene() = delete;

    static void Register();
    // Lays the scene out in the scene being built.
    static void Build(engine::Scene& scene);
};

} // namespace Korvane::Scripts::Scenes::Menu
