/*
 * Sets up one battle field and runs quests on it without end. Build prepares the save data, the
 * camera, the audio and the canvas, then passes the screen's parts to a driver component, whose
 * coroutine plays quest after quest. The parts are built once and reused, so a round has to undo
 * what it switched on before the next begins.
 */
#include "app/BattleDemoScene.h"

#include "collecting/battle/BattleScreenLayout.h"
#include "collecting/battle/DungeonMonsterSelector.h"
#include "collecting/messages/QuestEndMessage.h"
#include "collecting/messages/QuestStartMessage.h"
#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/MessageSystem.h"
#include "story/TutorialPlayer.h"

namespace app {

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
namespace Msg = Scenes::Collecting::Messages;
using Scenes::Main::MessageSystem;

// Runs quest after quest, showing and hiding the field around each as the quest screen does.
class BattleDemoDriver : public Korvane::CustomMonoBehaviour {
 public:
  // Has to happen before the loop runs, since Loop reads the parts without a check; Build calls it
  // straight after adding the component.
  void SetParts(const BattleScreenParts& parts) { _parts = parts; }

 protected:
  // The loop has no exit of its own. It is started and let go, and the token, cancelled when this
  // object is destroyed, goes to each await inside it as the way to stop.
  void Start() override { Loop(GetCancellationTokenOnDestroy()).Forget(); }

 private:
  engine::Task<> Loop(engine::CancellationToken token) {
    const int dungeonId = BattleDemoScene::DungeonId;
    // front() needs the dungeon to have at least one stage. The reference is taken once and its
    // address passed to the processor in each round.
    const auto& stage = *MasterData::MD::DungeonStage().GetDataByDungeon(dungeonId).front();
    for (;;) {
      // A round goes: start message, controls on, field shown, fight, field hidden, end message,
      // controls off. The awaits keep this order, so the processor isn't initialised until Show
      // has finished.
      MessageSystem::Publish(Msg::QuestStartMessage::Create(dungeonId));
      _parts.GuardButtonObject->gameObject()->SetActive(true);
      _parts.AutoBattle->gameObject()->SetActive(true);
      _parts.AutoBattle->OnStartBattle(dungeonId);
      _parts.Field->gameObject()->SetActive(true);
      co_await _parts.Field->Show(token);
      // Party and monsters are made anew here, so a quest doesn't reuse the objects of the one
      // before.
      _parts.Processor->Initialize(&stage, PartyStatus({1, 2, 3}), DungeonMonsterSelector(stage.Id()).Select());
      co_await _parts.Processor->StartProcess(token);
      co_await _parts.Field->Hide(token);
      MessageSystem::Publish(Msg::QuestEndMessage::Create());
      _parts.GuardButtonObject->gameObject()->SetActive(false);
      _parts.AutoBattle->gameObject()->SetActive(false);
      co_await engine::Delay(0.5, token);
    }
  }

  BattleScreenParts _parts;
};

void Build(engine::Scene&) {
  using Scenes::Common::TutorialPlayer;
  // The opening tutorials would stop the quest for talk events this scene has no screen for.
  TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
  TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::BattleStart);
  TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::BossStart);
  // Lifts soldiers 1 to 3 to level 12 if they are below it and leaves higher levels alone. This
  // writes to the shared save data, not to a copy for the demo.
  auto& soldiers = SaveData::Save::SoldierStatus();
  for (int id = 1; id <= 3; ++id)
    if (soldiers.GetLevel(id) < 12) soldiers.SetLevel(id, 12);
  SaveData::Save::DungeonStages().SetChallengeMode(BattleDemoScene::DungeonId, false);

  auto* cameraGo = engine::GameObject::Create("Main Camera");
  cameraGo->SetTag(engine::Camera::MainCameraTag);
  cameraGo->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraGo->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(engine::Color::FromRgba32(43, 33, 53));
  engine::GameObject::Create("LanguageSwitcher")->AddComponent<Korvane::Marquet::I2LocalizationLanguageSwitcher>();
  Scenes::Common::Audio::MarquetAudioManager::Create();

  auto* canvasGo = engine::GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayer(engine::SortingLayer::UI);

  const BattleScreenParts parts = BattleScreenLayout::Build(nullptr, canvasGo->transform());
  // Hidden until the driver's first round switches it on.
  parts.Field->gameObject()->SetActive(false);
  engine::GameObject::Create("BattleDemoDriver")->AddComponent<BattleDemoDriver>()->SetParts(parts);
}

}  // namespace

void BattleDemoScene::Register() { engine::SceneManager::RegisterGlobal(Name, Build); }

}  // namespace app
