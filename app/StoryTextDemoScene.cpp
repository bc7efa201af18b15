/*
 * Plays one story event on the text screen and turns its pages without a user. PagesOf flattens
 * the event into pages, the screen plays them, and the driver watches the screen's state and page
 * index each frame to decide when to tap. Taps go through the event system as a press and, one
 * frame later, a release.
 */
#include "app/StoryTextDemoScene.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/ui/UiKitTemplates.h"
#include "story/StoryTemplates.h"
#include "story/controls/ShowingMessage.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/StoryTextScreen.h"

namespace app {

namespace {

using engine::GameObject;
using engine::Vector2;
using Korvane::Scripts::Scenes::Common::Event::StoryTextScreen;

// Frames a finished page stays before the driver turns it.
constexpr int ReadFrames = 60;
// Frames into a page's typing before the driver taps to speed it up.
constexpr int SpeedUpAfter = 10;
// The group of pictures never holds more than this many once a page is done.
constexpr std::size_t MostPictures = 2;

// The event's messages as pages: a page of a speaker with a picture shows the last two such
// speakers (the speaker's own picture in the face of that line); the narrator's pages keep the
// pictures before them.
std::vector<StoryTextScreen::Page> PagesOf(const char* eventId) {
  std::vector<StoryTextScreen::Page> pages;
  std::vector<std::pair<std::string, std::string>> group;  // (character, picture)
  const auto talkEvent = Korvane::Marquet::TalkEventPlayer::LoadTalkEvent(eventId);
  // Controls other than messages are skipped and make no page.
  for (const auto& control : talkEvent->Controls()) {
    const auto* message = dynamic_cast<const Korvane::Marquet::TalkEventControls::ShowingMessage*>(control.get());
    if (!message) continue;
    StoryTextScreen::Page page;
    page.Text = message->Message();
    // The pattern meant for the log wins if there is one; otherwise the message's own is used.
    // Both may be null, and then the page gets no pictures.
    const auto* face = message->EmotionPatternForLog() ? message->EmotionPatternForLog() : message->EmotionPattern();
    if (face && !face->BasePath().empty()) {
      auto it = std::find_if(group.begin(), group.end(), [&](const auto& g) { return g.first == face->EventCharacterId(); });
      if (it == group.end()) {
        group.emplace_back(face->EventCharacterId(), face->BasePath());
        // Drops the front entry, the one added longest ago: with A and B shown, a line by C leaves
        // B and C.
        if (group.size() > MostPictures) group.erase(group.begin());
      } else {
        // A speaker already shown gets the new picture in the old place, so the pictures don't
        // swap sides.
        it->second = face->BasePath();
      }
      // Copies the group into the page while the group itself lives on, so a narrator's line in
      // between doesn't lose it.
      for (const auto& g : group) page.Pictures.push_back(g.second);
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

class StoryTextDriver : public Korvane::CustomMonoBehaviour {
 public:
  StoryTextDriver() = default;
  StoryTextDriver(const StoryTextDriver&) = default;
  void SetScreen(StoryTextScreen* screen) { _screen = screen; }

 protected:
  void Start() override {
    auto& record = Korvane::Scripts::SaveData::Save::Player();
    if (record.GetName().empty()) record.SetName("Robin");
    if (StoryTextScreen* screen = _screen.get()) screen->PlayAsync(PagesOf("story_7"), GetCancellationTokenOnDestroy()).Forget();
  }

  // Handles one thing per frame: a pending release first, then a page change, then the tap that
  // may be due. _waited counts the frames on the current page, and _readFrom holds the count at
  // which its text was finished.
  void Update() override {
    if (_release) {
      engine::EventSystem::Current().InjectPointer(*_release, false);
      _release.reset();
      return;
    }
    StoryTextScreen* screen = _screen.get();
    if (!screen) return;
    if (screen->pageIndex() != _page) {
      _page = screen->pageIndex();
      _waited = 0;
    }
    ++_waited;
    // Page indexes are from 0, so the second, fourth and so on are sped up and the others type to
    // the end, which shows both ways. The test is for equality, so a page gets this tap at most
    // once.
    if (screen->state() == StoryTextScreen::State::Typing && _page % 2 == 1 && _waited == SpeedUpAfter) {
      Press(screen->tapArea());
    } else if (screen->state() == StoryTextScreen::State::WaitToClick) {
      if (_readFrom < 0) _readFrom = _waited;
      // With the text finished at count 40, the tap comes at 101, the first count more than 60
      // past it. The return below keeps _readFrom from being reset while waiting.
      if (_waited - _readFrom > ReadFrames) Press(screen->tapArea());
      return;
    }
    _readFrom = -1;
  }

 private:
  // Aims at the target's position on the root canvas, after a forced layout, and remembers the
  // point so that the next Update can release there.
  void Press(const engine::Component* target) {
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas* on = engine::Canvas::FindFor(target->gameObject());
    const Vector2 at = on->rootCanvas()->WorldToScreenPoint(target->transform()->position());
    engine::EventSystem::Current().InjectPointer(at, true);
    _release = at;
    _readFrom = -1;
  }

  engine::Ref<StoryTextScreen> _screen;
  std::optional<Vector2> _release;
  // No valid page has index -1, so page 0 counts as a change and starts its own count.
  int _page = -1;
  int _waited = 0;
  // -1 means that the page isn't waiting for a tap.
  int _readFrom = -1;
};

void Build(engine::Scene&) {
  GameObject* cameraGo = GameObject::Create("Main Camera");
  cameraGo->SetTag(engine::Camera::MainCameraTag);
  cameraGo->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraGo->AddComponent<engine::Camera>();
  GameObject::Create("LanguageSwitcher")->AddComponent<Korvane::Marquet::I2LocalizationLanguageSwitcher>();
  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayer(engine::SortingLayer::UI);
  StoryTextScreen* screen = StoryTextScreen::Create(canvasGo->transform());
  cameraGo->AddComponent<StoryTextDriver>()->SetScreen(screen);
}

}  // namespace

// Registers both template sets itself, so the scene doesn't depend on another caller having done
// it.
void StoryTextDemoScene::Register() {
  Korvane::Scripts::UI::UiKitTemplates::Register();
  Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
  engine::SceneManager::RegisterGlobal(Name, &Build);
}

}  // namespace app
