#pragma once

namespace app {

// "MenuShot.<Window>": the menu scene with one of its windows opened after a few frames, for the
// screenshots of every menu window ("MenuShot" alone: the menu itself).
class MenuShotScene {
public:
    static void Register();
};

}  // namespace app
