#pragma once

#include <string>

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
    // What a later layer keeps for the whole run (the achievement banner) is built last, once per
    // name, in name order.
    static void AddRunPart(const std::string& name, void (*build)());
};

} // namespace Korvane::Scripts::Scenes::Main
