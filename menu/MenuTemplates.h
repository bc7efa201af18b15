#pragma once

namespace Korvane::Scripts::Scenes::Menu {

// Registers every window template of the menus.
class MenuTemplates {
public:
    MenuTemplates() = delete;

    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Menu
