#pragma once

#include "engine/core/Transform.h"
#include "foundation/tabbar/SceneTabBar.h"

namespace Korvane::Scripts::Scenes::Main {

// Lays out the tab bar along the bottom of a screen canvas (the 720 x 1280 frame).
class SceneTabBarBuilder {
public:
    SceneTabBarBuilder() = delete;

    static constexpr float Height = 136;
    static constexpr float TabWidth = 172;
    static constexpr float TabHeight = 118;

    static SceneTabBar* Build(engine::Transform* canvas);
};

} // namespace Korvane::Scripts::Scenes::Main
