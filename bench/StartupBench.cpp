// Starting the front end up to its first drawn frame, headless: the video system, the Japanese
// font, the renderer, and one frame of a screen with a label and a picture. The window start
// also waits for the X server; the sound device opens in the background and is not in it.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

namespace {

using namespace engine;

void BM_FrontEndStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    engine::testing::TestRuntime rt;
    sdl::SdlApp::Options o;
    o.offscreen = true;
    std::unique_ptr<sdl::SdlApp> app;
    try {
      app = std::make_unique<sdl::SdlApp>(rt.engine(), o);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* title = GameObject::Create("Title", canvas->transform());
    title->AddComponent<RectTransform>()->SetSizeDelta({600, 80});
    title->AddComponent<Label>()->SetText("いらっしゃいませ Welcome");
    auto* panel = GameObject::Create("Panel", canvas->transform());
    panel->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
    panel->AddComponent<Image>();
    app->RunFrame(1.0 / 60);
    benchmark::DoNotOptimize(app->stats().framesDrawn);
  }
}
BENCHMARK(BM_FrontEndStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
