// Pointer hit-testing over a screen of 500 UI targets.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

namespace {

using namespace engine;

// 50 list cells of 10 targets each (an image with a label on every other one), on one canvas;
// the probe point lies on the very first target drawn, so every other target is tested first.
struct Screen500 {
  engine::testing::TestRuntime rt;
  Vector2 probe{5, 5};

  Screen500() {
    auto* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    for (int cell = 0; cell < 50; ++cell) {
      auto* row = GameObject::Create("Cell", canvasGo->transform())->AddComponent<RectTransform>();
      row->SetAnchorMin({0, 0});
      row->SetAnchorMax({0, 0});
      row->SetPivot({0, 0});
      row->SetSizeDelta({720, 25});
      row->SetAnchoredPosition({0, static_cast<float>(cell) * 25});
      for (int i = 0; i < 10; ++i) {
        auto* t = GameObject::Create("Target", row)->AddComponent<RectTransform>();
        t->SetAnchorMin({0, 0});
        t->SetAnchorMax({0, 0});
        t->SetPivot({0, 0});
        t->SetSizeDelta({70, 25});
        t->SetAnchoredPosition({static_cast<float>(i) * 72, 0});
        if (i % 2) t->gameObject()->AddComponent<Label>()->SetText("12");
        else t->gameObject()->AddComponent<Image>();
      }
    }
  }
};

void BM_UiHitTest500(benchmark::State& state) {
  Screen500 s;
  CanvasSystem& cs = CanvasSystem::Current();
  cs.Rebuild();
  std::vector<CanvasSystem::Hit> hits;
  for (auto _ : state) {
    hits.clear();
    cs.Raycast(s.probe, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  if (hits.size() != 1) state.SkipWithError("expected one hit");
}
BENCHMARK(BM_UiHitTest500);

// What the event system does per pointer sample: the canvas pass, then the hit test.
void BM_UiCanvasPassAndHitTest500(benchmark::State& state) {
  Screen500 s;
  EventSystem& es = EventSystem::Current();
  for (auto _ : state) {
    auto hits = es.RaycastAll(s.probe);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_UiCanvasPassAndHitTest500);

}  // namespace
