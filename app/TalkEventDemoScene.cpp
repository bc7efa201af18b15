/*
 * Plays the story event "story_1" with nobody at the screen. Build sets up the camera, a canvas
 * with a plain shop backdrop and the event screen, and attaches the driver last. The driver has
 * two halves: Start launches a task that plays the event and then opens the log window, while
 * Update looks at the prompt on show and answers it with an injected pointer press. A press and
 * its release fall in separate updates, tied together by _release, and _waited counts how long the
 * present prompt has stood.
 */
#include "app/TalkEventDemoScene.h"

#include <optional>
#include <string>

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/LocalizedString.h"
#include "foundation/SpriteManager.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "story/EventScreen.h"
#include "story/StoryTemplates.h"
#include "story/log/TalkEventLogWindow.h"
#include "story/stage/SelectionScreen.h"
#include "story/stage/TextInputWindow.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Korvane::Scripts::Scenes::Common::Event::EventScreen;

constexpr Color Floor = Color::FromRgba32(214, 190, 150);
constexpr Color Ink{0.29f, 0.18f, 0.10f, 1};
// Frames a waiting message stays before the driver taps it.
constexpr int ReadFrames = 45;

// Plays the event and taps through it.
class TalkEventDriver : public Korvane::CustomMonoBehaviour {
 public:
  // Declaring the copy constructor suppresses the implicit default one, so it has to be asked for
  // here.
  TalkEventDriver() = default;
  TalkEventDriver(const TalkEventDriver&) = default;

 protected:
  void Start() override {
    // A fresh save has no name yet; the player-select screen would give one.
    auto& record = Korvane::Scripts::SaveData::Save::Player();
    // Only an empty name is filled in, so a save that already has one keeps it.
    if (record.GetName().empty()) record.SetName("Robin");
    // The task gets a Ref rather than a bare pointer, because the driver may be destroyed before
    // the event ends.
    PlayThenShowLog(engine::Ref<TalkEventDriver>(this), GetCancellationTokenOnDestroy()).Forget();
  }

  // The log window is opened by nothing in the game yet: shown here once the event is over.
  static engine::Task<> PlayThenShowLog(engine::Ref<TalkEventDriver> self, engine::CancellationToken token) {
    // The coroutine is suspended here until the event ends, so self and the screen are checked
    // after this point and not before.
    co_await EventScreen::PlayAsync("story_1", token);
    EventScreen* screen = EventScreen::Instance();
    if (!self || !screen || !screen->talkEventPlayer()) co_return;
    Korvane::Vellicor::TalkEventLogWindow::Open(screen->transform(), screen->talkEventPlayer()->MessageLog());
  }

  void Update() override {
    // The release takes the whole update, so no new press can begin while the pointer is still
    // down.
    if (_release) {
      engine::EventSystem::Current().InjectPointer(*_release, false);
      _release.reset();
      return;
    }
    EventScreen* screen = EventScreen::Instance();
    auto* player = screen ? screen->talkEventPlayer() : nullptr;
    if (!player || !player->gameObject()->activeSelf()) return;
    // Counted before the kind of prompt is known. Only the message branch sets it back to zero
    // when nothing is waiting; choices and inputs let it run on until Press clears it.
    ++_waited;
    using Korvane::Scripts::Scenes::Common::Event::SelectionScreen;
    using Korvane::Vellicor::TextInputWindow;
    if (auto* selection = player->gameObject()->GetComponentInChildren<SelectionScreen>()) {
      const auto& buttons = selection->Buttons();
      // The press comes when the count reaches 46. If the first button isn't there yet, the count
      // keeps running and the test is made again on the next update.
      if (_waited > ReadFrames && !buttons.empty() && buttons.front()) Press(buttons.front().get());
      return;
    }
    if (auto* input = player->gameObject()->GetComponentInChildren<TextInputWindow>()) {
      // 45 / 2 is 22 in whole numbers, so the word is typed at count 22 and the button pressed at
      // 46. Testing for equality types it once per count rather than on every update.
      if (_waited == ReadFrames / 2) {
        const bool english = Korvane::Scripts::LocalizedString::CurrentLanguage() == Korvane::Scripts::Language::English;
        input->inputField()->SetText(english ? "comet" : "彗星");
      }
      if (_waited > ReadFrames) Press(input->decideButton());
      return;
    }
    auto* window = player->TalkWindow();
    if (!window || !window->IsOpened() || !window->IsWaitToClick()) {
      // Restarting here makes ReadFrames measure only the time a message has been waiting for its
      // click, not the time it took to appear.
      _waited = 0;
      return;
    }
    if (_waited > ReadFrames) Press(window->clickArea());
  }

 private:
  // The target must not be null and must sit under a canvas, as both are used unchecked. Layout is
  // brought up to date first, since a position read before that could be stale and the press would
  // land beside the target.
  void Press(const engine::Component* target) {
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas* on = engine::Canvas::FindFor(target->gameObject());
    const Vector2 at = on->rootCanvas()->WorldToScreenPoint(target->transform()->position());
    engine::EventSystem::Current().InjectPointer(at, true);
    _release = at;
    _waited = 0;
  }

  // Where the pointer went down, kept so that it goes up at the same point; empty while no press
  // is held.
  std::optional<Vector2> _release;
  int _waited = 0;
};

void Label(engine::Transform* parent, Vector2 position, Vector2 size, const std::string& text, float fontSize) {
  auto* rt = GameObject::Create("Label", parent)->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  auto* label = rt->gameObject()->AddComponent<engine::Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(Ink);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
}

void Build(engine::Scene&) {
  GameObject* cameraGo = GameObject::Create("Main Camera");
  cameraGo->SetTag(engine::Camera::MainCameraTag);
  cameraGo->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraGo->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(Floor);
  GameObject::Create("LanguageSwitcher")->AddComponent<Korvane::Marquet::I2LocalizationLanguageSwitcher>();
  Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();

  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayer(engine::SortingLayer::UI);
  // A stand-in of the shop under the event: a title and a row of tables.
  Label(canvasGo->transform(), {0, 560}, {680, 80}, "Marquet", 48);
  for (int i = 0; i < 3; ++i) {
    auto* rt = GameObject::Create("Table", canvasGo->transform())->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({180, 120});
    // Centres fall at x = -220, 0 and 220, which leaves 40 units between tables 180 wide.
    rt->SetAnchoredPosition({-220.f + 220.f * static_cast<float>(i), 120});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(Korvane::Scripts::Utility::SpriteManager::GetAtlasSprite("ui_window_frame"));
    image->SetType(engine::Image::Type::Sliced);
  }
  // Created after the title and tables, so that as a later sibling it is drawn over them.
  Korvane::Scripts::Scenes::Common::Event::StoryTemplates::CreateEventScreen(canvasGo->transform());
  // The driver can sit on the camera object because it reaches the event through
  // EventScreen::Instance() and not through its own hierarchy.
  cameraGo->AddComponent<TalkEventDriver>();
}

}  // namespace

void TalkEventDemoScene::Register() {
  // Both sets of templates are registered ahead of the scene, so they are in place when Build asks
  // for the event screen.
  Korvane::Scripts::UI::UiKitTemplates::Register();
  Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
  engine::SceneManager::RegisterGlobal(Name, &Build);
}

}  // namespace app
