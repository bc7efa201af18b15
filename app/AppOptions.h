#pragma once
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the command line asks of a run.
struct AppOptions {
  static constexpr const char* DefaultScene = "SplashScene";

  std::string scene = DefaultScene;
  // Run this many frames headless (offscreen video driver), then stop.
  std::optional<int> frames;
  // Write the last frame here as a PNG when the run ends.
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assets;
  std::optional<std::filesystem::path> serviceSettings;
  // Every frame lasts exactly 1 / target frame rate, so a run replays frame for frame.
  bool fixedDt = false;
  // Seeds the game's chance streams and the runtime's generator, so a run replays its draws.
  std::optional<int32_t> seed;
  bool help = false;

  // Throws std::invalid_argument naming the bad option.
  static AppOptions Parse(int argc, const char* const* argv);
  static const char* Usage();
};

}  // namespace app
