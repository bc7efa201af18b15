#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace engine::sdl {

// The desktop front end: a portrait window showing the 720 x 1280 design frame scaled to fit
// (letterboxed, resizable), input into the event system, and frames drawn from the scenes.
//
// - The Screen is the letterboxed 9:16 area inside the window, in pixels; it follows resizes.
// - The mouse is the finger (one pointer); text input and IME composition go to the field being
//   edited, whose presence turns SDL text input on.
// - Escape is the phone's back button (engine::BackButton), unless a text field is being edited.
// - Losing focus or being minimised pauses the application (OnApplicationPause(true)) and no
//   frames are stepped until it comes back and resumes. Closing the window first pauses, then
//   quits after that frame.
// - Each frame runs at the engine's target frame rate (frame pacing), unless offscreen.
// - Offscreen (for headless runs and CI): SDL's offscreen video driver and the software renderer.
//   A window draws with the same software renderer, straight into the window (no GL start-up
//   before the first frame), unless the environment's SDL hints ask for another.
//
// Installs into the engine: the Screen size, the text metrics of its font (SDL_ttf), and a render
// hook that draws the frame at the end of every Engine::Step.
class SdlApp {
 public:
  struct Options {
    int windowWidth = 405;
    int windowHeight = 720;
    std::string title = "Marquet";
    bool offscreen = false;
  };

  // Throws SdlError (saying what to install or set) when the window, renderer or font is missing.
  SdlApp(Engine& engine, Options options);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Runs frames until the engine quits or `maxFrames` have run (no limit when negative). Each
  // frame's dt is the time since the last one (at most 0.1 s), or exactly 1 / target frame rate
  // with fixedDt. Returns the number of frames run.
  int Run(int maxFrames = -1, bool fixedDt = false);
  // One frame: platform events, then Engine::Step(dt), which draws and presents; while paused,
  // only the events (and one step of no time that delivers the pause).
  void RunFrame(double dt);
  // Handles the pending window and input events (RunFrame does it first).
  void PumpEvents();
  // Draws the current scenes now, without stepping, and presents the frame.
  void Render();
  // Writes the current scenes as a PNG of the screen's size (they are drawn again, exactly as the
  // last frame showed them). False with a reason when the file cannot be written.
  bool Screenshot(const std::filesystem::path& png, std::string* error = nullptr);

  int screenWidth() const;
  int screenHeight() const;
  bool offscreen() const;

  // Drawing statistics since start.
  struct Stats {
    uint64_t framesDrawn = 0;
    uint64_t glyphRasterizations = 0;
    uint64_t spriteRasterizations = 0;
    int missingSprites = 0;
    // Bytes of glyph textures held now (within a fixed budget).
    std::size_t textCacheBytes = 0;
  };
  Stats stats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine::sdl
