#pragma once

namespace Korvane::Scripts::Scenes::Splash {

// Lays out the splash: the title picture, the sparkle burst of the loaded effect, the loading
// line and the version.
class SplashScene {
public:
    SplashScene() = delete;

    static constexpr const char* Name = "SplashScene";
    static void Register();
};

} // namespace Korvane::Scripts::Scenes::Splash
