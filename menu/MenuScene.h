#pragma once

namespace Korvane::Scripts::Scenes::Menu {

// Lays out the menu scene on the 720 x 1280 frame: the player's card at the top, the main menu,
// the sub-menu and the tab bar.
class MenuScene {
public:
    MenuScene() = delete;

    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Menu
