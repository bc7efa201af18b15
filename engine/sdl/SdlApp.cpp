/*
 * Hosts the engine in an SDL window, or in an offscreen one for headless runs. Run repeats
 * RunFrame, which first turns pending SDL events into pointer, key, text, pause and quit calls and
 * then steps the engine. Drawing happens inside that step, through a hook on the Render phase. The
 * `content` rectangle set by UpdateLayout ties the parts together: drawing, pointer mapping and
 * screenshots all work relative to it. While `pausedByWindow` is set, RunFrame stops stepping the
 * game but keeps handling events.
 */
#include "engine/sdl/SdlApp.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/BackButton.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlError.h"
#include "engine/sdl/SdlFontSet.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/ui/EventSystem.h"

namespace engine::sdl {

namespace {
// Start and the destructor must name the same subsystems, since SDL counts the references to each.
constexpr Uint32 VideoSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Keys without a mapping give nullopt, which KeyDown passes on as Key::Other.
std::optional<Key> MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}
}  // namespace

struct SdlApp::Impl {
  Engine& engine;
  Options options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<SdlFontSet> fonts;
  std::unique_ptr<SdlDrawer> drawer;
  DrawListBuilder builder;
  SDL_Rect content{0, 0, 1, 1};  // the letterboxed 9:16 area, in output pixels
  // Zero means no hook was added, which the destructor relies on.
  int renderHook = 0;
  bool videoStarted = false;
  // The state last requested through SetPaused; the engine catches up with it at a later Step.
  bool pausedByWindow = false;
  // Mirrors whether SDL text input is on, so that Pump calls SDL only on a change.
  bool textInput = false;
  // Counts frames drawn by Render, including redraws while paused but not those of Screenshot.
  uint64_t frames = 0;

  Impl(Engine& e, Options o) : engine(e), options(std::move(o)) {}

  ~Impl() {
    // The hook captures `this`, so it goes first. The drawer was built on the renderer and the
    // renderer on the window, so they are released in that order.
    if (renderHook) engine.RemovePhaseHook(renderHook);
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) {
      IMG_Quit();
      SDL_QuitSubSystem(VideoSystems);
      // SDL is shut down only when no subsystem remains in use, which spares any other user of SDL
      // in the process.
      if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
  }

  void Start() {
    if (options.offscreen) {
      // Override priority wins over environment variables of the same names, so a headless run
      // does not depend on them. The plain SDL_SetHint calls in the other branch yield to the
      // environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
      // Draw straight into the window's memory; SDL would otherwise show it through a GL texture.
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
      // A window draws as the headless runs do. Starting a GL driver holds the first frame up by
      // about 200 ms (without a GPU it is a software one anyway), longer than a hundred of this
      // game's portrait frames take to draw in software. The environment's SDL_RENDER_DRIVER and
      // SDL_FRAMEBUFFER_ACCELERATION still choose otherwise.
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Long compositions then arrive as SDL_TEXTEDITING_EXT, whose text Pump has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The video driver is chosen in this call, so its hint has to be set before it.
    if (SDL_InitSubSystem(VideoSystems) != 0)
      throw SdlError(std::string("no video device (") + SDL_GetError() +
                     "); for a headless run set SDL_VIDEODRIVER=offscreen or pass --frames N");
    videoStarted = true;
    IMG_Init(IMG_INIT_PNG);

    std::optional<FontFace> face = FontLocator::FindJapaneseFont();
    if (!face) throw SdlError(FontLocator::MissingFontMessage());
    fonts = std::make_shared<SdlFontSet>(*face);

    const int w = std::max(90, options.windowWidth), h = std::max(160, options.windowHeight);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw SdlError(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 90, 160);
    renderer = SDL_CreateRenderer(window, -1, 0);  // the driver the hints name
    // A driver chosen through the environment may fail to start; software rendering is the
    // fallback.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw SdlError(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // SDL may start with text input on; turning it off matches the initial false of `textInput`.
    SDL_StopTextInput();

    drawer = std::make_unique<SdlDrawer>(renderer, fonts);
    engine.SetService<ITextMetrics>(std::make_unique<SdlTextMetrics>(fonts));
    UpdateLayout();
    renderHook = engine.AddPhaseHook(FramePhase::Render, [this] { Render(true); });
  }

  void UpdateLayout() {
    int ow = 0, oh = 0;
    // On a failed query or an empty output the previous layout stays, so `content` never gets a
    // zero size.
    if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    // The largest 9:16 area that fits, centred; the rest stays black.
    int w = ow, h = static_cast<int>(std::lround(ow * 16.0 / 9.0));
    // For a 1280x720 output the full width would need a height of 2276, so the height becomes 720
    // and the width 405, with `content` starting at x 437.
    if (h > oh) {
      h = oh;
      w = std::max(1, static_cast<int>(std::lround(oh * 9.0 / 16.0)));
    }
    content = {(ow - w) / 2, (oh - h) / 2, w, h};
    Screen::SetResolution(w, h);
  }

  bool Minimised() const { return !options.offscreen && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED); }

  void Draw() {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (content.x > 0 || content.y > 0 || content.w < ow || content.h < oh) {  // the letterbox bars
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    SDL_RenderSetViewport(renderer, &content);
    drawer->Draw(builder.Build(), ITextMetrics::Current());
  }

  void Render(bool present) {
    if (Minimised()) return;
    Draw();
    if (present) SDL_RenderPresent(renderer);
    ++frames;
  }

  // Converts window units to output pixels, which differ on high-DPI displays, then to `content`,
  // and flips y. With a 400x800 window and an 800x1600 output, `content` is 800x1422 at y 89, so
  // (100, 200) becomes (200, 1111). Points over the bars are not clamped and fall outside the
  // screen.
  Vector2 ToScreen(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const float px = static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(std::max(1, ww)) - static_cast<float>(content.x);
    const float py = static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(std::max(1, wh)) - static_cast<float>(content.y);
    return {px, static_cast<float>(content.h) - py};  // the engine's screen has y up
  }

  void SetPaused(bool paused) {
    // Switching away can raise several events, such as focus lost and minimised; only the first
    // one queues a notice.
    if (paused == pausedByWindow) return;
    pausedByWindow = paused;
    engine.QueueApplicationPause(paused);
  }

  // A phone always passes through the background before it ends the game, so the game gets the
  // pause notice (and saves) before the run ends.
  void Close() {
    SetPaused(true);
    // Run tests for quitting only after the current RunFrame, whose Step(0) comes first and gives
    // the queued pause its frame.
    engine.Quit();
  }

  void Window(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED: UpdateLayout(); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
      case SDL_WINDOWEVENT_LEAVE: EventSystem::Current().InjectPointerExit(); break;
      case SDL_WINDOWEVENT_EXPOSED:
        if (pausedByWindow) Render(true);  // no frame is stepped to redraw it
        break;
      case SDL_WINDOWEVENT_CLOSE: Close(); break;
      default: break;
    }
  }

  void KeyDown(const SDL_KeyboardEvent& k) {
    EventSystem& events = EventSystem::Current();
    const bool editing = events.wantsTextInput();
    // While a field is being edited, Escape falls through to SubmitKey instead of acting as the
    // back button.
    if ((k.keysym.sym == SDLK_ESCAPE || k.keysym.sym == SDLK_AC_BACK) && !editing) {
      // Auto-repeat is ignored, so holding the key goes back one step only.
      if (!k.repeat) BackButton::Current().Press();
      return;
    }
    if (editing && k.keysym.sym == SDLK_v && (k.keysym.mod & KMOD_CTRL)) {
      if (char* clip = SDL_GetClipboardText()) {
        events.SubmitText(clip);
        SDL_free(clip);
      }
      return;
    }
    // Character keys also arrive here as Key::Other; their text comes separately through
    // SDL_TEXTINPUT.
    events.SubmitKey(MapKey(k.keysym.sym).value_or(Key::Other));
  }

  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: Close(); break;
        case SDL_WINDOWEVENT: Window(e.window); break;
        case SDL_MOUSEMOTION:
          EventSystem::Current().InjectPointer(ToScreen(e.motion.x, e.motion.y), (e.motion.state & SDL_BUTTON_LMASK) != 0);
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT)
            EventSystem::Current().InjectPointer(ToScreen(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
          break;
        case SDL_KEYDOWN: KeyDown(e.key); break;
        case SDL_TEXTINPUT: EventSystem::Current().SubmitText(e.text.text); break;
        case SDL_TEXTEDITING: EventSystem::Current().SetComposition(e.edit.text); break;
        case SDL_TEXTEDITING_EXT:
          EventSystem::Current().SetComposition(e.editExt.text ? e.editExt.text : "");
          // The receiver owns the text of this event, and SDL_free accepts null.
          SDL_free(e.editExt.text);
          break;
        case SDL_RENDER_DEVICE_RESET:
        // A reset can lose the contents of textures, so a new drawer replaces the one that drew
        // with them.
        case SDL_RENDER_TARGETS_RESET: drawer = std::make_unique<SdlDrawer>(renderer, fonts); break;
        default: break;
      }
    }
    const bool want = EventSystem::Current().wantsTextInput();
    if (want != textInput) {
      textInput = want;
      if (want) SDL_StartTextInput();
      else SDL_StopTextInput();
    }
  }
};

SdlApp::SdlApp(Engine& engine, Options options) : _impl(std::make_unique<Impl>(engine, std::move(options))) {
  // If Start throws, `_impl` is already constructed and its destructor still runs, which is why
  // that destructor tests each resource before releasing it.
  _impl->Start();
}

SdlApp::~SdlApp() = default;

int SdlApp::screenWidth() const { return _impl->content.w; }
int SdlApp::screenHeight() const { return _impl->content.h; }
bool SdlApp::offscreen() const { return _impl->options.offscreen; }

void SdlApp::PumpEvents() { _impl->Pump(); }

void SdlApp::RunFrame(double dt) {
  _impl->Pump();
  // As on a phone, a paused game runs no frames: the pause notice goes out in a frame of no time,
  // then nothing is stepped until the game comes back (else the store would sell live while the
  // background sale counts the same minutes again).
  if (_impl->pausedByWindow) {
    // Once the engine reports itself paused, later calls only pump events, which is how the
    // window's return is noticed.
    if (!_impl->engine.isPaused()) _impl->engine.Step(0);
    return;
  }
  _impl->engine.Step(dt);
}

void SdlApp::Render() { _impl->Render(true); }

int SdlApp::Run(int maxFrames, bool fixedDt) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  // A negative `maxFrames` means no limit. Paused rounds count towards the limit too.
  while (!_impl->engine.quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    const int fps = _impl->engine.targetFrameRate() > 0 ? _impl->engine.targetFrameRate() : 60;
    const Uint64 start = SDL_GetPerformanceCounter();
    double dt = 1.0 / fps;
    // The first frame has nothing to measure and takes the nominal step. The cap turns a stall of
    // three seconds into a step of 0.1 s, so the game does not leap ahead.
    if (!fixedDt && frames > 0) dt = std::min(static_cast<double>(start - last) / freq, 0.1);
    last = start;
    RunFrame(dt);
    ++frames;
    if (_impl->options.offscreen) continue;
    // Frame pacing: sleep through most of what is left of the frame, then yield in short steps.
    const double end = static_cast<double>(start) + freq / fps;
    for (;;) {
      const double left = (end - static_cast<double>(SDL_GetPerformanceCounter())) / freq;
      if (left <= 0) break;
      // With 12.5 ms left this sleeps 11 ms, keeping a margin because SDL_Delay may oversleep.
      // From 2 ms down a delay of 0 merely yields.
      SDL_Delay(left > 0.002 ? static_cast<Uint32>((left - 0.001) * 1000) : 0);
    }
  }
  return frames;
}

bool SdlApp::Screenshot(const std::filesystem::path& png, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  Impl& s = *_impl;
  // The scene is drawn again because the back buffer's contents are undefined after a present.
  // Draw also sets the viewport to `content`, the size the surface below is given.
  s.Draw();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.content.w, s.content.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return fail(SDL_GetError());
  bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
  std::string why = ok ? "" : std::string("cannot read the frame: ") + SDL_GetError();
  if (ok) {
    // The frame is opaque; what the renderer left in the alpha channel is not part of it.
    for (int y = 0; y < surface->h; ++y) {
      // Rows are `pitch` bytes apart, which can be more than four bytes per pixel times the width.
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) row[x] |= 0xff000000u;
    }
    ok = IMG_SavePNG(surface, png.string().c_str()) == 0;
    if (!ok) why = "cannot write " + png.string() + ": " + SDL_GetError();
  }
  // `why` already holds a copy of the SDL error, so the surface can be freed on success and
  // failure alike before reporting.
  SDL_FreeSurface(surface);
  return ok || fail(why);
}

SdlApp::Stats SdlApp::stats() const {
  return {_impl->frames, _impl->drawer->glyphRasterizations(), _impl->drawer->spriteRasterizations(),
          _impl->drawer->missingSprites(), _impl->drawer->textCacheBytes()};
}

}  // namespace engine::sdl
