#pragma once

#include "foundation/standin/StandInSceneManager.h"

namespace Korvane::Scripts::Scenes::Collecting {

// The collecting scene's manager, until the scene is built: its music, the tab bar and a line saying the
// scene comes later.
class CollectingSceneManager : public Common::StandInSceneManager {
public:
    CollectingSceneManager() = default;
    CollectingSceneManager(const CollectingSceneManager&) = default;

    Main::SceneLoader::SceneName Scene() const override { return Main::SceneLoader::SceneName::CollectingScene; }

    // Registers the scene unless the real one has.
    static void RegisterScene();

protected:
    Common::Audio::Bgm Music() const override { return Common::Audio::Bgm::Quest; }
    float MusicFade() const override { return 0.1f; }
};

} // namespace Korvane::Scripts::Scenes::Collecting
