#pragma once

#include <any>
#include <string>

#include "foundation/AbstractSceneManager.h"
#include "engine/core/Object.h"
#include "foundation/LocalizedLabel.h"
#include "foundation/SceneLoader.h"
#include "foundation/audio/Bgm.h"

namespace Korvane::Scripts::Scenes::Common {

// What a main scene that is not built yet does: its own music and its tab shown as the current
// one. The scene says on screen that it comes later.
class StandInSceneManager : public AbstractSceneManager {
public:
    StandInSceneManager() = default;
    StandInSceneManager(const StandInSceneManager&) = default;

    void OnEnter() override;
    std::string GetSceneName() const override { return std::string(Main::SceneLoader::NameOf(Scene())); }

    virtual Main::SceneLoader::SceneName Scene() const = 0;

    LocalizedLabel* line() const { return _line.get(); }
    void SetLine(LocalizedLabel* line) { _line = line; }

protected:
    virtual Audio::Bgm Music() const = 0;
    // Seconds of the change from the music before.
    virtual float MusicFade() const = 0;

private:
    engine::Ref<LocalizedLabel> _line;
};

} // namespace Korvane::Scripts::Scenes::Common
