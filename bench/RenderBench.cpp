// Drawing a busy store-like frame: 300 world sprites, 100 particles, and a canvas of 40 images and
// 60 labels. First the draw list alone (headless), then the whole frame drawn at 720 x 1280 by
// SDL's software renderer offscreen, where no label may be rasterised again while nothing changes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

namespace {

using namespace engine;

// Flat-coloured SVG pictures of a few shapes, written once to a temporary folder.
std::vector<std::shared_ptr<Sprite>> MakeSprites() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / "marquet-render-bench";
    std::filesystem::create_directories(d);
    return d;
  }();
  static const char* colors[] = {"#e57373", "#81c784", "#64b5f6", "#ffd54f", "#ba68c8", "#4db6ac"};
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 12; ++i) {
    const int w = i % 2 ? 64 : 96, h = i % 3 ? 64 : 128;
    const auto path = dir / ("sprite_" + std::to_string(i) + ".svg");
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "'>"
                        << "<rect x='2' y='2' rx='8' width='" << w - 4 << "' height='" << h - 4 << "' fill='"
                        << colors[i % 6] << "' stroke='#222' stroke-width='3'/>"
                        << "<circle cx='" << w / 2 << "' cy='" << h / 3 << "' r='" << w / 5 << "' fill='#fff'/></svg>";
    Vector4 border = i == 0 ? Vector4{16, 16, 16, 16} : Vector4{};
    sprites.push_back(std::make_shared<Sprite>("sprite_" + std::to_string(i), path, w, h, Vector2{0.5f, 0.5f}, border));
  }
  return sprites;
}

RectTransform* Rect(Transform* parent, const char* name, Vector2 position, Vector2 size) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// The store: floor and shelves, customers walking in a group, sparkles, and the interface.
struct StoreScene {
  engine::testing::TestRuntime rt;
  std::vector<std::shared_ptr<Sprite>> sprites = MakeSprites();
  Camera* camera = nullptr;

  void Build() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    camera = camGo->AddComponent<Camera>();

    GameObject* floor = GameObject::Create("Floor");
    GameObject* customers = GameObject::Create("Customers");
    for (int i = 0; i < 300; ++i) {
      GameObject* go = GameObject::Create("Sprite", (i < 200 ? floor : customers)->transform());
      go->transform()->SetLocalPosition({static_cast<float>((i * 37) % 720) - 360, static_cast<float>((i * 53) % 1280) - 640, 0});
      go->transform()->SetLocalScale({100, 100, 1});  // sprites are 100 pixels per unit
      if (i % 10 == 0) go->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i % 45)});
      auto* r = go->AddComponent<SpriteRenderer>();
      r->SetSprite(sprites[static_cast<size_t>(1 + i % 11)]);
      r->SetSortingLayer(i < 100 ? SortingLayer::BG : SortingLayer::Default);
      r->SetSortingOrder(i % 7);
      r->SetFlipX(i % 3 == 0);
    }
    for (int k = 0; k < 2; ++k) {
      GameObject* go = GameObject::Create("Sparkles");
      go->transform()->SetPosition({k ? 150.f : -150.f, 0, 0});
      auto* ps = go->AddComponent<ParticleSystem>();
      ps->SetRandomSeed(11 + k);
      ps->SetRateOverTime(0);
      ps->SetBursts({{0, 50}});
      ps->SetStartLifetime(1e6f);
      ps->SetStartSpeed({5, 20});
      ps->SetStartSize({6, 14});
      ps->SetShapeRadius(200);
      ps->SetSortingLayer(SortingLayer::PopUp);
    }

    GameObject* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(SortingLayer::UI);
    Transform* root = canvasGo->transform();
    static const char* names[] = {"ポーション", "Iron Sword", "魔法の杖", "Leather Boots", "エリクサー", "Round Shield"};
    // A header bar, a scrolled list under a mask, and a row of buttons.
    RectTransform* list = Rect(root, "List", {0, -100}, {680, 800});
    list->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.4f));
    list->gameObject()->AddComponent<Mask>();
    for (int i = 0; i < 40; ++i) {
      Transform* parent = i < 30 ? list : root;
      Vector2 pos = i < 30 ? Vector2{static_cast<float>(i % 2) * 340 - 170, 350 - static_cast<float>(i / 2) * 60}
                           : Vector2{static_cast<float>(i - 35) * 130, -580};
      auto* image = Rect(parent, "Image", pos, {320, 54})->gameObject()->AddComponent<Image>();
      if (i % 4 == 0) {
        image->SetSprite(sprites[0]);
        image->SetType(Image::Type::Sliced);
      } else if (i % 4 == 1) {
        image->SetSprite(sprites[static_cast<size_t>(1 + i % 11)]);
        image->SetPreserveAspect(true);
      } else {
        image->SetColor(Color(0.9f, 0.85f, 0.7f, 0.9f));
      }
    }
    for (int i = 0; i < 60; ++i) {
      Transform* parent = i < 30 ? list : root;
      Vector2 pos = i < 30 ? Vector2{static_cast<float>(i % 2) * 340 - 170, 350 - static_cast<float>(i / 2) * 60}
                           : Vector2{static_cast<float>((i % 3) * 240) - 240, 600 - static_cast<float>((i - 30) / 3) * 20};
      auto* label = Rect(parent, "Label", pos, {300, 48})->gameObject()->AddComponent<Label>();
      label->SetFontSize(i < 30 ? 28 : 16);
      label->SetText(std::string(names[i % 6]) + "  <color=#FFD54F>" + std::to_string(100 + i * 37) + " G</color>");
    }
  }
};

void BM_DrawListBuild_Store(benchmark::State& state) {
  StoreScene scene;
  scene.Build();
  scene.rt.Step(2);
  DrawListBuilder builder;
  builder.Build();
  size_t commands = 0;
  for (auto _ : state) commands = builder.Build().commands.size();
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_DrawListBuild_Store)->Unit(benchmark::kMicrosecond);

void BM_RenderFrame_Software720x1280(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  StoreScene scene;
  sdl::SdlApp::Options o;
  o.windowWidth = 720;
  o.windowHeight = 1280;
  o.offscreen = true;
  std::unique_ptr<sdl::SdlApp> app;
  try {
    app = std::make_unique<sdl::SdlApp>(scene.rt.engine(), o);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  scene.Build();
  scene.rt.Step(3);  // also draws: every label and sprite is rasterised here
  const auto before = app->stats();
  for (auto _ : state) app->Render();
  const auto after = app->stats();
  state.counters["labelRasterizations"] = static_cast<double>(after.labelRasterizations - before.labelRasterizations);
  state.counters["spriteRasterizations"] = static_cast<double>(after.spriteRasterizations - before.spriteRasterizations);
  if (after.labelRasterizations != before.labelRasterizations) state.SkipWithError("labels were rasterised again");
  if (after.missingSprites) state.SkipWithError("sprites did not load");
}
BENCHMARK(BM_RenderFrame_Software720x1280)->Unit(benchmark::kMillisecond);

}  // namespace
