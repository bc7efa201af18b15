/*
 * Builds the normal store and adds a driver that presses its reward button through the event
 * system, as a real pointer would. The press is sent on one frame and the release on the next.
 */
#include "app/StoreRewardOfferScene.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/CustomMonoBehaviour.h"
#include "services/reward/RewardButton.h"
#include "store/StoreScene.h"

namespace app {

namespace {

using Korvane::Marquet::Reward::RewardButton;

class StoreRewardOfferDriver : public Korvane::CustomMonoBehaviour {
 protected:
  void Update() override {
    ++_frame;
    // Stands before the tap check, so a press made on frame 120 is let go on frame 121 and not at
    // once.
    if (_release) {
      engine::EventSystem::Current().InjectPointer(*_release, false);
      _release.reset();
    }
    if (_frame == StoreRewardOfferScene::TapFrame) Tap(FindButton());
  }

 private:
  // Searches the active scene's root objects in order, children included, and returns the first
  // match or null.
  static RewardButton* FindButton() {
    for (engine::GameObject* root : engine::Engine::Current().scenes().GetActiveScene()->GetRootGameObjects()) {
      if (auto* button = root->GetComponentInChildren<RewardButton>()) return button;
    }
    return nullptr;
  }
  // Without a button or canvas it gives up, and there is no second try, as the frame number
  // matches once.
  void Tap(const RewardButton* button) {
    if (!button || !button->rewardButton()) return;
    // Brings the layout up to date first, so the position read below is the current one.
    engine::Canvas::ForceUpdateCanvases();
    auto* canvas = engine::Canvas::FindFor(button->rewardButton()->gameObject());
    if (!canvas) return;
    const engine::Vector2 at = canvas->rootCanvas()->WorldToScreenPoint(button->rewardButton()->transform()->position());
    engine::EventSystem::Current().InjectPointer(at, true);
    _release = at;
  }

  int _frame = 0;
  std::optional<engine::Vector2> _release;
};

}  // namespace

void StoreRewardOfferScene::Register() {
  Korvane::Scripts::Scenes::Store::StoreScene::Register();
  engine::SceneManager::RegisterGlobal(Name, [](engine::Scene&) {
    Korvane::Scripts::Scenes::Store::StoreScene::Build();
    engine::GameObject::Create("StoreRewardOfferDriver")->AddComponent<StoreRewardOfferDriver>();
  });
}

}  // namespace app
