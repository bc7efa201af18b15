#pragma once

#include "foundation/standin/StandInSceneManager.h"

namespace Korvane::Scripts::Scenes::Menu {

// The menu scene's manager, until the scene is built: its music, the tab bar and a line saying the
// scene comes later.
class MenuSceneManager : public Common::StandInSceneManager {
public:
    MenuSceneManager() = default;
    MenuSceneManager(const MenuSceneManager&) = default;

    Main::SceneLoader::SceneName Scene() const override { return Main::SceneLoader::SceneName::MenuScene; }

    // Registers the scene unless the real one has.
    static void RegisterScene();

protected:
    Common::Audio::Bgm Music() const override { return Common::Audio::Bgm::Story; }
    float MusicFade() const override { return 0; }
};

} // namespace Korvane::Scripts::Scenes::Menu
