// Talk events: loading the longest script into controls, the first character look-up (every
// definition loaded), and a frame of the busiest stage: a 200-character message typing, two
// standing pictures moving and four answers popping in (update plus draw-list build).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"
#include "story/StoryTemplates.h"
#include "story/player/TalkEventPlayer.h"
#include "story/script/TalkEventCharacterAssetManager.h"
#include "story/script/TalkEventScript.h"
#include "story/script/TalkEventSheets.h"
#include "story/stage/SelectionScreen.h"

namespace {

using namespace engine;
using Korvane::Marquet::TalkEventPlayer;
using Korvane::Scripts::Scenes::Common::Event::SelectionScreen;
using Korvane::Scripts::Scenes::Common::Event::StoryTemplates;
using Korvane::Vellicor::TalkEventCharacterAssetManager;
using Korvane::Vellicor::TalkEventScript;

// Loads each required script in turn and keeps the id with the most lines. Scripts that fail to
// load are skipped, and the strict comparison leaves the first of equally long ones. The result is
// empty if no script loads or none has a line.
std::string LongestScript() {
  std::string longest;
  std::size_t lines = 0;
  for (const std::string& id : Korvane::Vellicor::TalkEventSheets::RequiredIds()) {
    auto script = TalkEventScript::LoadFromResources(id);
    if (script && script->LinesView().size() > lines) {
      lines = script->LinesView().size();
      longest = id;
    }
  }
  return longest;
}

// The search runs before the loop, so loading all the scripts to find the longest is not timed.
// The label puts the chosen id beside the result.
void BM_LoadTalkEventOfTheLongestScript(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  const std::string id = LongestScript();
  for (auto _ : state) benchmark::DoNotOptimize(TalkEventPlayer::LoadTalkEvent(id)->Controls().size());
  state.SetLabel(id);
}
BENCHMARK(BM_LoadTalkEventOfTheLongestScript)->Unit(benchmark::kMicrosecond);

void BM_FirstGetCharacter(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  for (auto _ : state) {
    // Replaced on every pass, so each look-up is a first one. Without this, later passes would ask
    // a manager that has already served a look-up.
    TalkEventCharacterAssetManager::RecreateInstance();
    benchmark::DoNotOptimize(TalkEventCharacterAssetManager::Instance().GetCharacter("ピム"));
  }
}
BENCHMARK(BM_FirstGetCharacter)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheBusiestStage(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  Korvane::Scripts::UI::UiKitTemplates::Register();
  StoryTemplates::Register();
  GameObject* cameraGo = GameObject::Create("Main Camera");
  cameraGo->SetTag(Camera::MainCameraTag);
  cameraGo->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraGo->AddComponent<Camera>();
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();
  TalkEventPlayer* player = StoryTemplates::CreateEventScreen(canvas->transform())->talkEventPlayer();
  player->gameObject()->SetActive(true);
  auto& characters = TalkEventCharacterAssetManager::Instance();
  auto* stage = player->StandingPictureManager();
  stage->ShowAsync(characters.GetCharacter("ティッフル"), "1").Forget();
  stage->ShowAsync(characters.GetCharacter("ベラミー町長"), "1").Forget();
  player->TalkWindow()->Open();
  // Ten untimed frames between starting the pictures and the window and reading the stage
  // positions below.
  rt.Step(10);
  const std::string message(200, 'a');
  const float left = stage->PositionX(Korvane::Vellicor::TalkStandingPictureManager::StandPosition::Left);
  const float right = stage->PositionX(Korvane::Vellicor::TalkStandingPictureManager::StandPosition::Right);
  DrawListBuilder builder;
  SelectionScreen* selection = nullptr;
  // Starts at 0, so the first pass builds a round before any frame is measured.
  int frame = 0;
  for (auto _ : state) {
    // Every 12 frames (one move) the stage starts over: a new message, the pictures swap sides,
    // and four new answers pop in.
    if (frame % 12 == 0) {
      // Building a round is kept out of the timing, but the frames that follow it are timed.
      state.PauseTiming();
      // Null in the first round. Later the old answers go at once, so two selection screens never
      // pile up.
      if (selection) DestroyImmediate(selection->gameObject());
      selection = SelectionScreen::Create(player->transform());
      for (int i = 0; i < 4; ++i) selection->AddSelectionItem("answer " + std::to_string(i), [] {});
      selection->Show();
      player->TalkWindow()->ShowMessage(message, 1);
      // Rounds alternate: at frame 0 the quotient is 0, so picture 0 goes left and picture 1
      // right; at frame 12 it is 1 and they trade places; frame 24 is like frame 0.
      const bool even = (frame / 12) % 2 == 0;
      // Indexes 0 and 1 rely on both pictures shown during the set-up still being displayed. The
      // moves are not awaited, so they run during the measured frames.
      stage->DisplayingPictures()[0].Picture->MoveAsync(even ? left : right).Forget();
      stage->DisplayingPictures()[1].Picture->MoveAsync(even ? right : left).Forget();
      state.ResumeTiming();
    }
    ++frame;
    // The order matters: the step advances the typing, moves and pop-ups, the canvas pass takes in
    // those changes, and only then is the draw list built from them.
    rt.Step();
    Canvas::ForceUpdateCanvases();
    benchmark::DoNotOptimize(builder.Build().commands.size());
  }
}
BENCHMARK(BM_FrameOfTheBusiestStage)->Unit(benchmark::kMicrosecond);

}  // namespace
