#pragma once

#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Town {

// Lays out "TownScene": the town map with a button per shop and its time balloon, the energy
// display, the reward button, the tab bar and the event screen; the manager on its own object.
class TownScene {
public:
    TownScene() = delete;

    static constexpr const char* Name = "TownScene";
    // The town's scene and window templates (the making window's included) and the talk events'.
    static void Register();
    // The scene's content in the active scene; its manager's object.
    static engine::GameObject* Build();
};

} // namespace Korvane::Scripts::Scenes::Town
