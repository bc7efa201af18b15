// Drawing a busy store frame: 300 world sprites (the background, tables, customers, goods and
// coins), 100 particles, and an interface of 40 images and 60 labels. First the draw list alone
// (headless), then the whole frame drawn at 720 x 1280 by SDL's software renderer offscreen, where
// no glyph may be rasterised again while nothing changes.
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

// Flat SVG pictures, written once to a temporary folder.
std::shared_ptr<Sprite> SvgSprite(const std::string& name, int w, int h, const std::string& body, Vector4 border = {}) {
  // The lambda runs on the first call only, so all sprites share one folder; create_directories
  // accepts a folder that is already there.
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / "marquet-render-bench";
    std::filesystem::create_directories(d);
    return d;
  }();
  const auto path = dir / (name + ".svg");
  // The stream is a temporary that closes at the end of this statement, so the whole picture is on
  // disk before the sprite below is given its path. The width and height written here are also
  // passed to the sprite and have to agree.
  std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "'>" << body
                      << "</svg>";
  return std::make_shared<Sprite>(name, path, w, h, Vector2{0.5f, 0.5f}, border);
}

// The rectangle starts at 2 and is 4 smaller than the picture, which leaves room for the outline.
// At 180 wide it runs from 2 to 178, and the stroke of 3 adds 1.5 on each side, ending at 179.5,
// so no edge is cut off.
std::string RoundRect(int w, int h, const char* fill) {
  return "<rect x='2' y='2' rx='10' width='" + std::to_string(w - 4) + "' height='" + std::to_string(h - 4) + "' fill='" +
         fill + "' stroke='#3b2a1a' stroke-width='3'/>";
}

// Returns the RectTransform, not the object, because it can serve directly as the parent of
// further elements, as the masked window does; callers reach the object through gameObject() to
// add an Image or a Label.
RectTransform* UiRect(Transform* parent, Vector2 position, Vector2 size) {
  auto* rt = GameObject::Create("Ui", parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// The object takes the sprite's name. Layer and order are both required from the caller, since
// overlapping sprites in this scene depend on them for their drawing order.
SpriteRenderer* WorldSprite(Transform* parent, const std::shared_ptr<Sprite>& sprite, Vector2 at, SortingLayer layer, int order) {
  GameObject* go = GameObject::Create(sprite->name(), parent);
  go->transform()->SetLocalPosition(at);
  // A sprite spans its own pixel size: world units are design pixels.
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayer(layer);
  r->SetSortingOrder(order);
  return r;
}

// The runtime comes up with the struct, but the scene is made by a separate call to Build. That
// gap lets the software-rendering benchmark attach its SdlApp to the engine before any object
// exists.
struct StoreScene {
  engine::testing::TestRuntime rt;

  void Build() {
    auto background = SvgSprite("store_bg", 720, 1280,
                                "<rect width='720' height='1280' fill='#e8d7b0'/><rect y='0' width='720' height='380' "
                                "fill='#b98a5a'/><rect y='380' width='720' height='12' fill='#6d4c2f'/>");
    auto table = SvgSprite("table", 180, 110, RoundRect(180, 110, "#8d6e4c"));
    std::shared_ptr<Sprite> customers[] = {
        SvgSprite("customer_a", 72, 96, RoundRect(72, 96, "#5c8dd6") + "<circle cx='36' cy='26' r='18' fill='#f2c9a0'/>"),
        SvgSprite("customer_b", 72, 96, RoundRect(72, 96, "#d65c7a") + "<circle cx='36' cy='26' r='18' fill='#e0b088'/>")};
    std::shared_ptr<Sprite> goods[] = {
        SvgSprite("item_potion", 48, 48, "<circle cx='24' cy='28' r='18' fill='#7ed07e' stroke='#234' stroke-width='3'/>"),
        SvgSprite("item_sword", 48, 48, "<rect x='20' y='4' width='8' height='40' fill='#c0c8d0' stroke='#234'/>"),
        SvgSprite("item_shield", 48, 48, RoundRect(48, 48, "#c9a13b"))};
    auto coin = SvgSprite("coin", 28, 28, "<circle cx='14' cy='14' r='12' fill='#f4c430' stroke='#a07010' stroke-width='2'/>");
    auto frame = SvgSprite("frame", 64, 64, RoundRect(64, 64, "#fff4dc"), Vector4{16, 16, 16, 16});
    auto icon = SvgSprite("icon", 48, 48, "<circle cx='24' cy='24' r='20' fill='#ff8a65'/>");

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    Camera* camera = camGo->AddComponent<Camera>();

    // 300 sprites: the background, 6 tables, 60 customers, 120 goods, 113 coins.
    Transform* store = GameObject::Create("Store")->transform();
    WorldSprite(store, background, {0, 0}, SortingLayer::BG, 0);
    for (int i = 0; i < 6; ++i)
      WorldSprite(store, table, {static_cast<float>(i % 3) * 220 - 220, static_cast<float>(i / 3) * 260 - 160}, SortingLayer::Default, 0);
    // Each of the six tables gets 20 goods: i % 3 picks the column and also the picture, (i / 3) %
    // 2 the row, (i / 6) % 4 one of four places 40 apart, and i / 24 raises each further layer by
    // 6. For i = 31 that is the middle column, lower-numbered row, second place, second layer: x =
    // 0 + 40 - 60 = -20 and y = -150 + 6 = -144, on the table at (0, -160).
    for (int i = 0; i < 120; ++i)
      WorldSprite(store, goods[i % 3], {static_cast<float>(i % 3) * 220 - 220 + static_cast<float>((i / 6) % 4) * 40 - 60,
                                        static_cast<float>((i / 3) % 2) * 260 - 150 + static_cast<float>(i / 24) * 6},
                  SortingLayer::Default, 1);
    Transform* walkers = GameObject::Create("Customers")->transform();
    // Multiplying by a fixed number and taking the remainder scatters the customers without a
    // random source, so each run draws the same picture: i = 8 gives x = 776 % 680 - 340 = -244.
    // Orders 2 to 6 place them over the tables at 0 and the goods at 1.
    for (int i = 0; i < 60; ++i) {
      auto* r = WorldSprite(walkers, customers[i % 2], {static_cast<float>((i * 97) % 680) - 340, static_cast<float>((i * 61) % 900) - 560},
                            SortingLayer::Default, 2 + i % 5);
      // The same parity picks the sprite, so every customer_a is flipped and no customer_b is.
      r->SetFlipX(i % 2 == 0);
    }
    for (int i = 0; i < 113; ++i) {
      auto* r = WorldSprite(store, coin, {static_cast<float>((i * 53) % 700) - 350, static_cast<float>((i * 89) % 1000) - 500},
                            SortingLayer::PopUp, 0);
      // Twelve coins pass the test, i = 0 to 110 in tens, and each gets a fixed angle of i
      // degrees; the first therefore stays upright, and no code here turns them from frame to
      // frame.
      if (i % 10 == 0) r->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(i)});  // spinning coins
    }
    for (int k = 0; k < 2; ++k) {
      GameObject* go = GameObject::Create("Sparkles");
      go->transform()->SetPosition({k ? 150.f : -150.f, 0, 0});
      auto* ps = go->AddComponent<ParticleSystem>();
      // Fixed seeds, 11 and 12, make the particles repeatable between runs while the two systems
      // still differ.
      ps->SetRandomSeed(11 + static_cast<uint32_t>(k));
      // With no steady rate, one burst of 50 per system and a lifetime far beyond the benchmark,
      // the count holds at 100 particles, so iterations draw the same load.
      ps->SetRateOverTime(0);
      ps->SetBursts({{0, 50}});
      ps->SetStartLifetime(1e6f);
      ps->SetStartSpeed({5, 20});
      ps->SetStartSize({6, 14});
      ps->SetShapeRadius(200);
      ps->SetStartColor(Color(1, 1, 0.6f, 0.9f), Color(1, 0.8f, 0.4f, 0.7f));
      ps->SetSortingLayer(SortingLayer::PopUp);
    }

    // The interface: a header with counters, a list of goods in a masked window, a tab bar.
    GameObject* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingLayer(SortingLayer::UI);
    Transform* root = canvasGo->transform();
    static const char* names[] = {"ポーション", "Iron Sword", "魔法の杖", "Leather Boots", "エリクサー", "Round Shield"};
    // The counters let the loops at the end of Build top up to the target. Labels stand at 41
    // after the tab bar (3 counters, 1 title, 32 in the cells, 5 tabs), so 19 more are added.
    int images = 0, labels = 0;
    auto image = [&](Transform* parent, Vector2 at, Vector2 size) {
      ++images;
      return UiRect(parent, at, size)->gameObject()->AddComponent<Image>();
    };
    auto label = [&](Transform* parent, Vector2 at, Vector2 size, const std::string& text, float fontSize) {
      ++labels;
      auto* l = UiRect(parent, at, size)->gameObject()->AddComponent<Label>();
      l->SetFontSize(fontSize);
      l->SetText(text);
      return l;
    };
    image(root, {0, 580}, {720, 120})->SetColor(Color::FromRgba32(60, 40, 30));
    for (int i = 0; i < 3; ++i) {
      auto* gauge = image(root, {static_cast<float>(i) * 230 - 230, 600}, {200, 20});
      gauge->SetSprite(frame);
      gauge->SetType(Image::Type::Filled);
      gauge->SetFillMethod(Image::FillMethod::Horizontal);
      // The three gauges are filled to 0.3, 0.5 and 0.7, so each is drawn partly filled.
      gauge->SetFillAmount(0.3f + 0.2f * static_cast<float>(i));
      image(root, {static_cast<float>(i) * 230 - 320, 560}, {36, 36})->SetSprite(icon);
      label(root, {static_cast<float>(i) * 230 - 210, 560}, {160, 36}, std::to_string(12345 * (i + 1)) + " G", 26);
    }
    RectTransform* window = UiRect(root, {0, -60}, {640, 620});
    auto* panel = window->gameObject()->AddComponent<Image>();
    // This Image is added without the image lambda, so it has to be counted by hand.
    ++images;
    panel->SetSprite(frame);
    panel->SetType(Image::Type::Sliced);
    window->gameObject()->AddComponent<Mask>();
    label(window, {0, 270}, {600, 50}, "<size=+6>在庫</size>  Stock", 32);
    for (int i = 0; i < 16; ++i) {
      // Two columns at x = -155 and 155, eight rows 72 apart. The last row is centred at 200 - 504
      // = -304 and, being 64 high, reaches -336, past the window's half height of 310, so the mask
      // has something to cut.
      const Vector2 at{static_cast<float>(i % 2) * 310 - 155, 200 - static_cast<float>(i / 2) * 72};
      auto* cell = image(window, at, {296, 64});
      cell->SetSprite(frame);
      cell->SetType(Image::Type::Sliced);
      image(cell->transform(), {-118, 0}, {48, 48})->SetSprite(icon);
      label(cell->transform(), {20, 10}, {200, 30}, names[i % 6], 24);
      // The price differs in every cell, from 100 to 655, while the six names above repeat, so the
      // list mixes repeated and unique text. The colour tag covers the price and not the count
      // after it.
      label(cell->transform(), {20, -16}, {200, 26}, "<color=#B0702A>" + std::to_string(100 + i * 37) + " G</color>  x" +
                                                         std::to_string(i + 1), 20);
    }
    for (int i = 0; i < 5; ++i) {
      auto* tab = image(root, {static_cast<float>(i) * 140 - 280, -580}, {130, 100});
      tab->SetSprite(frame);
      tab->SetType(Image::Type::Sliced);
      // Five tabs index the first five of the six names, so the index stays in range.
      label(tab->transform(), {0, -30}, {120, 30}, names[i], 18);
    }
    while (labels < 60) label(root, {0, 480 - static_cast<float>(labels) * 4}, {400, 24}, "お客様が来店しました", 18);
    while (images < 40) image(root, {-320 + static_cast<float>(images) * 8, -480}, {24, 24})->SetSprite(icon);
  }
};

void BM_DrawListBuild_Store(benchmark::State& state) {
  StoreScene scene;
  scene.Build();
  scene.rt.Step(2);
  DrawListBuilder builder;
  // An untimed first build, so that one-off work of the builder does not count. Nothing steps in
  // the loop, which means the same scene is listed each time.
  builder.Build();
  size_t commands = 0;
  for (auto _ : state) commands = builder.Build().commands.size();
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_DrawListBuild_Store)->Unit(benchmark::kMicrosecond);

void BM_RenderFrame_Software720x1280(benchmark::State& state) {
  StoreScene scene;
  sdl::SdlApp::Options o;
  o.windowWidth = 720;
  o.windowHeight = 1280;
  o.offscreen = true;
  // Declared after the scene, so the app is destroyed before the engine it was given, and outside
  // the try block, so it lives on through the timed loop.
  std::unique_ptr<sdl::SdlApp> app;
  try {
    app = std::make_unique<sdl::SdlApp>(scene.rt.engine(), o);
  } catch (const std::exception& e) {
    // Without a working app there is nothing to time, so the run is reported as skipped with the
    // reason and ends before the loop.
    state.SkipWithError(e.what());
    return;
  }
  scene.Build();
  scene.rt.Step(3);  // each step draws: every label and sprite is rasterised by now
  // Taken as a copy after the warm-up steps, so the differences below count only what the timed
  // renders rasterised.
  const auto before = app->stats();
  for (auto _ : state) app->Render();
  const auto after = app->stats();
  state.counters["glyphRasterizations"] = static_cast<double>(after.glyphRasterizations - before.glyphRasterizations);
  state.counters["spriteRasterizations"] = static_cast<double>(after.spriteRasterizations - before.spriteRasterizations);
  // A single repeated glyph fails the run, while sprite rasterisations are only reported. The
  // missing-sprite check below uses the total and so covers the warm-up frames too.
  if (after.glyphRasterizations != before.glyphRasterizations) state.SkipWithError("glyphs were rasterised again");
  if (after.missingSprites) state.SkipWithError("sprites did not load");
}
BENCHMARK(BM_RenderFrame_Software720x1280)->Unit(benchmark::kMillisecond);

}  // namespace
