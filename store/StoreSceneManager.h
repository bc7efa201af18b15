#pragma once

#include <any>

#include "foundation/standin/StandInSceneManager.h"

namespace Korvane::Scripts::Scenes::Store {

// The store scene's manager. The store itself is not built yet: the scene plays the store music,
// shows the tab bar and says the store comes later. A first game gets the opening tutorials
// marked played, as no store is here to play them; otherwise only the store tab would ever show
// and the save would never reach the file.
class StoreSceneManager : public Common::StandInSceneManager {
public:
    struct InitializeParameter {
        bool IsFirstGame = false;
    };

    StoreSceneManager() = default;
    StoreSceneManager(const StoreSceneManager&) = default;

    void OnInitialize(const std::any& initializeParameter) override;
    Main::SceneLoader::SceneName Scene() const override { return Main::SceneLoader::SceneName::StoreScene; }

    bool isFirstGame() const { return _isFirstGame; }

    // Registers the scene unless the real store has.
    static void RegisterScene();

protected:
    Common::Audio::Bgm Music() const override { return Common::Audio::Bgm::Store; }
    float MusicFade() const override { return 0.1f; }

private:
    bool _isFirstGame = false;
};

} // namespace Korvane::Scripts::Scenes::Store
