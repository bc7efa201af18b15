#pragma once

namespace Korvane::Scripts::Demo {

// Two content scenes, "SwitchDemoA" (warm) and "SwitchDemoB" (cool), that switch to each other
// through the scene loader with a white fade: each is shown for HoldSeconds, then covered and
// uncovered over FadeSeconds each. Either one started alone brings the main scene with it.
class SwitchDemoScenes {
public:
    SwitchDemoScenes() = delete;

    static constexpr const char* SceneA = "SwitchDemoA";
    static constexpr const char* SceneB = "SwitchDemoB";
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.5f;

    // Registers both scenes (the main scene comes from RegisterFoundationScenes).
    static void Register();
};

} // namespace Korvane::Scripts::Demo
