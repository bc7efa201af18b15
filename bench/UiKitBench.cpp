// The UI kit at work: a dialog made and shown for its first frame, a frame of a dialog opening
// over a screen of 50 buttons (update, tweens, canvas pass, draw list), and a press and release
// on one of those buttons through the event system.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"

namespace {

using namespace engine;
using Korvane::Scripts::UI::CustomButton;
using Korvane::Scripts::UI::MessageWindow;

const std::string Message = "製作をやめますか？素材は戻りますが、使ったエネルギーは戻りません。";

// A screen of 50 buttons (5 columns, 10 rows), each a sliced picture with a label, under a camera
// canvas; the audio stack as the game has it.
struct ButtonScreen {
  engine::testing::TestRuntime rt;
  Canvas* canvas = nullptr;
  CustomButton* buttons[50] = {};

  ButtonScreen() {
    Korvane::Scripts::UI::UiKitTemplates::Register();
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag(Camera::MainCameraTag);
    cameraGo->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraGo->AddComponent<Camera>();
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvas = canvasGo->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    const auto sprite = Korvane::Scripts::Utility::SpriteManager::GetAtlasSprite("ui_button_primary");
    for (int i = 0; i < 50; ++i) {
      auto* rt = GameObject::Create("Button", canvasGo->transform())->AddComponent<RectTransform>();
      rt->SetSizeDelta({130, 100});
      rt->SetAnchoredPosition({-280.f + 140.f * static_cast<float>(i % 5), 540.f - 120.f * static_cast<float>(i / 5)});
      auto* image = rt->gameObject()->AddComponent<Image>();
      image->SetSprite(sprite);
      image->SetType(Image::Type::Sliced);
      auto* label = GameObject::Create("Label", rt)->AddComponent<RectTransform>()->gameObject()->AddComponent<Label>();
      label->SetText("購入 " + std::to_string(i));
      label->SetFontSize(28);
      buttons[i] = rt->gameObject()->AddComponent<CustomButton>();
    }
    Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();
    rt.Step(2);
  }

  Vector2 ScreenOf(const Component* c) {
    Canvas::ForceUpdateCanvases();
    return canvas->WorldToScreenPoint(c->transform()->position());
  }
};

void BM_MessageWindowCreateAndFirstOpenFrame(benchmark::State& state) {
  ButtonScreen s;
  DrawListBuilder builder;
  for (auto _ : state) {
    MessageWindow* dialog = MessageWindow::Create();
    dialog->EnableAction("やめる", "続ける");
    dialog->Open(Message).Forget();
    s.rt.Step();
    Canvas::ForceUpdateCanvases();
    benchmark::DoNotOptimize(builder.Build().commands.size());
    state.PauseTiming();
    DestroyImmediate(dialog->gameObject());
    s.rt.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MessageWindowCreateAndFirstOpenFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAnOpeningDialogOver50Buttons(benchmark::State& state) {
  ButtonScreen s;
  DrawListBuilder builder;
  MessageWindow* dialog = nullptr;
  int frame = 0;
  for (auto _ : state) {
    // Each dialog is measured over the six frames of its opening, then a new one takes its place.
    if (frame % 6 == 0) {
      state.PauseTiming();
      if (dialog) DestroyImmediate(dialog->gameObject());
      dialog = MessageWindow::Create();
      dialog->Open(Message).Forget();
      state.ResumeTiming();
    }
    ++frame;
    s.rt.Step();
    Canvas::ForceUpdateCanvases();
    benchmark::DoNotOptimize(builder.Build().commands.size());
  }
}
BENCHMARK(BM_FrameWithAnOpeningDialogOver50Buttons)->Unit(benchmark::kMicrosecond);

void BM_PressAndReleaseOnOneOf50Buttons(benchmark::State& state) {
  ButtonScreen s;
  EventSystem& events = EventSystem::Current();
  const Vector2 at = s.ScreenOf(s.buttons[27]);
  int clicks = 0;
  s.buttons[27]->OnPointerDownAsObservable().Subscribe([&](Unit) { ++clicks; });
  for (auto _ : state) {
    events.InjectPointer(at, true);
    events.Process();
    events.InjectPointer(at, false);
    events.Process();
  }
  if (clicks == 0) state.SkipWithError("the press did not reach the button");
}
BENCHMARK(BM_PressAndReleaseOnOneOf50Buttons)->Unit(benchmark::kMicrosecond);

}  // namespace
