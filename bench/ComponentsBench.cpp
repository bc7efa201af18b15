// The small components at work: a store-like frame (60 walking customers, 20 loop effects and
// four counters counting, update plus draw list), a reload of a 300-row list with 8 rows in view,
// and a ready-made portrait made and set up.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/rules/Energy.h"
#include "data/rules/Gem.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/save/Save.h"
#include "data/save/records/PlayerEnergy.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/animation/SimpleSpriteAnimator.h"
#include "foundation/animation/SpriteCharacterAnimator.h"
#include "foundation/effects/LoopAnimators.h"
#include "foundation/status/StatusDisplayers.h"
#include "harness/EngineFixture.h"
#include "store/windows/ScrollerController.h"

namespace {

using namespace engine;
using Korvane::Scripts::SaveData::Save;
using namespace Korvane::Scripts::Scenes::Common;

Camera* MakeCamera() {
  GameObject* cameraGo = GameObject::Create("Main Camera");
  cameraGo->SetTag(Camera::MainCameraTag);
  cameraGo->transform()->SetPosition({0, 0, -10});
  return cameraGo->AddComponent<Camera>();
}

// The canvas is drawn through the given camera, so that camera must be made first; the calls below
// nest MakeCamera inside this one for that reason.
Canvas* MakeCanvas(Camera* camera) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  return canvas;
}

// Makes one status display of type T, which must be a component with a SetLabel that takes a Label
// pointer. The displays differ only in T and in their height on the canvas.
template <class T>
void Counter(Transform* parent, float y) {
  auto* rt = GameObject::Create("Counter", parent)->AddComponent<RectTransform>();
  // Inactive while it is put together, so that T is not active before it has its label. Activating
  // it must stay the last step.
  rt->gameObject()->SetActive(false);
  rt->SetSizeDelta({300, 60});
  rt->SetAnchoredPosition({0, y});
  auto* label = GameObject::Create("Label", rt)->AddComponent<RectTransform>()->gameObject()->AddComponent<Label>();
  label->SetFontSize(30);
  rt->gameObject()->AddComponent<T>()->SetLabel(label);
  rt->gameObject()->SetActive(true);
}

// Times update, canvas layout and draw list together for a mixed scene. The scene is built once,
// and the loop changes only the four saved values that the counters show.
void BM_StoreLikeFrame(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  Camera* camera = MakeCamera();
  Canvas* canvas = MakeCanvas(camera);
  for (int i = 0; i < 60; ++i) {
    GameObject* go = GameObject::Create("Customer");
    // Spreads the customers from x -300 to 290 over seven heights, so they don't all share one
    // position: number 59 stands at 290, -185.
    go->transform()->SetPosition({-300.f + 10.f * static_cast<float>(i), -200.f + 5.f * static_cast<float>(i % 7), 0});
    go->AddComponent<SpriteRenderer>();
    auto* frames = go->AddComponent<Korvane::Scripts::Utility::SimpleSpriteAnimator>();
    frames->SetDelayPerFrame(0.25f);
    auto* walker = go->AddComponent<SpriteCharacterAnimator>();
    walker->SetAnimator(frames);
    // Sixteen character ids are shared by sixty customers, so number 16 starts again at id 1. As 4
    // divides 16, a given id always gets the same state from the Play call below: ids 1, 5, 9 and
    // 13 all get state 1.
    walker->SetSpritesByCharacterId(1 + i % 16);
    walker->Play(static_cast<CharacterAnimatorState>(1 + i % 4));
  }
  for (int i = 0; i < 20; ++i) {
    auto* rt = GameObject::Create("Sparkle", canvas->transform())->AddComponent<RectTransform>();
    rt->SetSizeDelta({40, 40});
    rt->SetAnchoredPosition({-300.f + 30.f * static_cast<float>(i), 400});
    rt->gameObject()->AddComponent<Image>();
    // Even numbers scale and odd ones fade, which gives ten of each.
    if (i % 2 == 0) rt->gameObject()->AddComponent<Korvane::Vellicor::ScaleLoopAnimator>()->Play();
    else rt->gameObject()->AddComponent<Korvane::Vellicor::FadeLoopAnimator>()->Play();
  }
  Counter<WalletDisplayer>(canvas->transform(), 560);
  Counter<PopularityDisplayer>(canvas->transform(), 500);
  Counter<GemDisplayer>(canvas->transform(), 440);
  Counter<EnergyDisplayer>(canvas->transform(), 380);
  // Two untimed frames let the new components start up, so their first updates don't count.
  rt.Step(2);
  DrawListBuilder builder;
  int frame = 0;
  for (auto _ : state) {
    // A new value every half second keeps every counter counting.
    if (frame % 30 == 0) {
      // Frame 0 gives 100, so money 1000 and energy 0; frame 30 gives 130, so money 1300 and
      // energy 30. The remainder keeps energy below 50 and still changes it each time, in the
      // cycle 0, 30, 10, 40, 20.
      const int v = 100 + frame;
      Save::Store().SetMoney(Money(v * 10));
      Save::Store().SetPopularity(Popularity(v));
      Save::Store().SetGem(Gem(v));
      Save::PlayerEnergy().Set(Energy(v % 50));
    }
    ++frame;
    rt.Step();
    // Canvas layout is brought up to date before the list is built, so its cost is part of the
    // measured frame.
    Canvas::ForceUpdateCanvases();
    // Using the size keeps the compiler from treating the result as unneeded.
    benchmark::DoNotOptimize(builder.Build().commands.size());
  }
}
BENCHMARK(BM_StoreLikeFrame)->Unit(benchmark::kMicrosecond);

// Carries the label pointer, so that filling a cell needs no search through its children. The fill
// callback casts to Row without a check, so the cell template must hold this type.
class Row : public ListCellView {
 public:
  Label* label = nullptr;
};

// Builds a masked scroll view with its controller, then times Reload alone: no frame is stepped
// inside the loop.
void BM_ScrollerControllerReload300Rows(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  Canvas* canvas = MakeCanvas(MakeCamera());
  auto* view = GameObject::Create("List", canvas->transform())->AddComponent<RectTransform>();
  view->SetSizeDelta({600, 800});  // 8 rows of 100 in view
  view->gameObject()->AddComponent<Image>();
  view->gameObject()->AddComponent<Mask>();
  auto* content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
  // Anchored along the top edge with its pivot there too, so the content spans the view's width
  // and grows downwards as rows are added.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  view->gameObject()->AddComponent<ScrollRect>()->SetContent(content);
  view->gameObject()->AddComponent<ListScroller>();
  auto* controller = view->gameObject()->AddComponent<Korvane::Scripts::Scenes::Store::ScrollerController>();
  // Made outside the scene as the pattern for cells. The controller is given a pointer to its Row,
  // so the variable has to stay in scope while the controller is in use.
  auto cellTemplate = GameObject::CreateDetached("Row");
  auto* cellRect = cellTemplate->AddComponent<RectTransform>();
  // The anchors stretch a cell across its parent's width, so a width delta of 0 means full width.
  // The height of 100 must agree with the height callback given to Initialize.
  cellRect->SetAnchorMin({0, 0.5f});
  cellRect->SetAnchorMax({1, 0.5f});
  cellRect->SetSizeDelta({0, 100});
  auto* labelGo = GameObject::Create("Label", cellRect);
  labelGo->AddComponent<RectTransform>();
  cellTemplate->AddComponent<Row>()->label = labelGo->AddComponent<Label>();
  std::vector<std::string> rows;
  for (int i = 0; i < 300; ++i) rows.push_back("手紙 " + std::to_string(i));
  // The count and fill callbacks capture rows by reference and read it when called, so the vector
  // must outlive the reloads. The count bounds the index used to fill a cell.
  controller->Initialize([&] { return static_cast<int>(rows.size()); }, [](int) { return 100.f; },
                         [&](ListCellView* cell, int i) {
                           static_cast<Row*>(cell)->label->SetText(rows[static_cast<size_t>(i)]);
                         },
                         cellTemplate->GetComponent<Row>());
  rt.Step(2);
  // Reloads start from the middle instead of an end of the list. By row heights alone, 30000 of
  // content less 800 of view leaves 29200 to scroll, so halfway is 14600, at about row 146.
  controller->SetNormalizedScrollPosition(0.5f);
  for (auto _ : state) {
    controller->Reload();
    benchmark::DoNotOptimize(controller->GetNormalizedScrollPosition());
  }
}
BENCHMARK(BM_ScrollerControllerReload300Rows)->Unit(benchmark::kMicrosecond);

// Times making a portrait and setting it up as one operation, without stepping a frame or drawing
// it.
void BM_ImageCharacterCreateAndInitialize(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  Canvas* canvas = MakeCanvas(MakeCamera());
  ImageCharacter::RegisterTemplate();
  ImageCharacter::Create(canvas->transform());  // the template is built once, as in the game
  int id = 0;
  for (auto _ : state) {
    ImageCharacter* character = ImageCharacter::Create(canvas->transform());
    // The ids run from 1 to 16 and start over, so the time is spread over different characters and
    // not just one repeated.
    character->InitializePlayIfNeeded(1 + id++ % 16, CharacterAnimatorState::WalkDown);
    state.PauseTiming();
    // Removed at once because the loop steps no frame that could carry out a delayed removal;
    // otherwise portraits would pile up under the canvas and later rounds would run in a larger
    // scene.
    DestroyImmediate(character->gameObject());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImageCharacterCreateAndInitialize)->Unit(benchmark::kMicrosecond);

}  // namespace
