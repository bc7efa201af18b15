#pragma once

#include "foundation/standin/StandInSceneManager.h"

namespace Korvane::Scripts::Scenes::Town {

// The town scene's manager, until the scene is built: its music, the tab bar and a line saying the
// scene comes later.
class TownSceneManager : public Common::StandInSceneManager {
public:
    TownSceneManager() = default;
    TownSceneManager(const TownSceneManager&) = default;

    Main::SceneLoader::SceneName Scene() const override { return Main::SceneLoader::SceneName::TownScene; }

    // Registers the scene unless the real one has.
    static void RegisterScene();

protected:
    Common::Audio::Bgm Music() const override { return Common::Audio::Bgm::Town; }
    float MusicFade() const override { return 0.1f; }
};

} // namespace Korvane::Scripts::Scenes::Town
