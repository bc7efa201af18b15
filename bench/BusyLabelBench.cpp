// Labels whose text changes every frame (counters, timers): first one label's own cost to lay out
// and draw, changed or not, on a small software target; then a screen of 100 such labels drawn at
// 720 x 1280 by SDL's software renderer offscreen, with the CPU per frame and the memory held.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlFontSet.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

namespace {

using namespace engine;

double StatusMb(const char* field) {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
  return -1;
}

// Ten characters that change the way a counter or a timer does.
std::string Counter(int i) {
  char buf[32];
  if (i % 2) std::snprintf(buf, sizeof buf, "Gold %05d", (i * 7919) % 100000);
  else std::snprintf(buf, sizeof buf, "%02d:%02d.%03d", (i / 3600) % 60, (i / 60) % 60, (i * 17) % 1000);
  return buf;
}

Label* MakeLabel(Transform* parent, Vector2 at) {
  auto* rt = GameObject::Create("Counter", parent)->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({230, 40});
  rt->SetAnchoredPosition(at);
  auto* label = rt->gameObject()->AddComponent<Label>();
  label->SetFontSize(30);
  return label;
}

Transform* MakeCanvas() {
  GameObject* go = GameObject::Create("Canvas");
  go->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  return go->transform();
}

// One label of ten characters at the top-left of the design frame, drawn on a target just big
// enough for it, so the frame's own clearing costs little. changing:1 gives it a new text every
// time. onScreen:0 puts it just right of the screen: everything is done but SDL's software
// blending of its glyphs (which a GPU renderer takes off the CPU).
void BM_LabelLayoutAndDraw(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  auto face = sdl::FontLocator::FindJapaneseFont();
  if (!face) {
    state.SkipWithError("no Japanese font");
    return;
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 240, 48, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    auto fonts = std::make_shared<sdl::SdlFontSet>(*face);
    rt.engine().SetService<ITextMetrics>(std::make_unique<sdl::SdlTextMetrics>(fonts));
    Screen::SetResolution(720, 1280);
    sdl::SdlDrawer drawer(renderer, fonts);
    const bool changing = state.range(0) != 0, onScreen = state.range(1) != 0;
    Label* label = MakeLabel(MakeCanvas(), {onScreen ? 4.f : 724.f, -4});
    std::vector<std::string> texts;
    for (int i = 0; i < 64; ++i) texts.push_back(Counter(i));
    DrawListBuilder builder;
    for (const std::string& t : texts) {  // every glyph seen once
      label->SetText(t);
      drawer.Draw(builder.Build(), ITextMetrics::Current());
    }
    const uint64_t glyphs = drawer.glyphRasterizations();
    size_t i = 0;
    for (auto _ : state) {
      if (changing) label->SetText(texts[i++ % texts.size()]);
      drawer.Draw(builder.Build(), ITextMetrics::Current());
      SDL_RenderFlush(renderer);
    }
    if (drawer.glyphRasterizations() != glyphs) state.SkipWithError("glyphs were rasterised again");
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_LabelLayoutAndDraw)
    ->ArgNames({"changing", "onScreen"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// 100 labels in a grid over the screen; Arg 1: every one shows a new text every frame.
void BM_BusyLabels_Software720x1280(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  sdl::SdlApp::Options o;
  o.windowWidth = 720;
  o.windowHeight = 1280;
  o.offscreen = true;
  std::unique_ptr<sdl::SdlApp> app;
  try {
    app = std::make_unique<sdl::SdlApp>(rt.engine(), o);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->AddComponent<Camera>();
  Transform* canvas = MakeCanvas();
  std::vector<Label*> labels;
  for (int i = 0; i < 100; ++i)
    labels.push_back(MakeLabel(canvas, {10 + static_cast<float>(i % 3) * 235, -10 - static_cast<float>(i / 3) * 38}));
  const bool changing = state.range(0) != 0;
  int frame = 0;
  auto step = [&] {
    for (size_t k = 0; k < labels.size(); ++k)
      if (changing || frame == 0) labels[k]->SetText(Counter(frame * 101 + static_cast<int>(k)));
    rt.Step();  // draws the frame
    ++frame;
  };
  for (int warm = 0; warm < 120; ++warm) step();
  const auto before = app->stats();
  for (auto _ : state) step();
  const auto after = app->stats();
  state.counters["glyphsPerFrame"] =
      benchmark::Counter(static_cast<double>(after.glyphRasterizations - before.glyphRasterizations) /
                         static_cast<double>(std::max<int64_t>(1, state.iterations())));
  state.counters["textCacheMB"] = static_cast<double>(after.textCacheBytes) / (1024.0 * 1024.0);
  state.counters["residentMB"] = StatusMb("VmRSS:");
  state.counters["peakResidentMB"] = StatusMb("VmHWM:");
}
BENCHMARK(BM_BusyLabels_Software720x1280)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
