#pragma once

#include "engine/core/Scene.h"

namespace Korvane::Scripts::Scenes::Main {

// The scene that stays loaded for the whole run beside one content scene: it holds the scene
// loader, the fade screen, the language switcher, the audio stack, the time progress and the
// auto-save.
class MainScene {
public:
    MainScene() = delete;

    static constexpr const char* Name = "MainScene";
    static void Build(engine::Scene& scene);
};

} // namespace Korvane::Scripts::Scenes::Main
