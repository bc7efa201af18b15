/*
 * Writes a fixed state into the save, builds the town with the game's own builder and walks
 * through its screens on a timetable counted in updates. SetRecords has to run before the town is
 * built, so that the town starts from the prepared records. The driver opens shops by publishing
 * the shop button message, and reaches most other screens by searching the open shop screen for an
 * object and injecting a tap on it. A search that finds nothing makes the tap do nothing, and
 * since the counter moves on regardless, a missed step is not tried again.
 */
#include "app/TownDemoScene.h"

#include <functional>
#include <optional>

#include "data/master/MD.h"
#include "data/rules/ShopFriendship.h"
#include "data/save/Save.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/MessageSystem.h"
#include "story/TutorialPlayer.h"
#include "town/ShopProductMaker.h"
#include "town/TownScene.h"
#include "town/making/MakingItemReceiveWindow.h"
#include "town/recipes/RecipeListWindow.h"
#include "town/TownSceneManager.h"
#include "town/making/MakingItemListCell.h"
#include "town/making/MakingItemSelectWindow.h"
#include "town/making/MakingWindow.h"
#include "town/map/ShopButtonClickMessage.h"

namespace app {

namespace {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Town::TownSceneManager;
namespace Common = Korvane::Scripts::Scenes::Common;

// Ids of the two shops given a job. Both jobs are started alike and differ only in how far they
// are then advanced.
constexpr int RunningShop = 2;
constexpr int DoneShop = 3;

void SetRecords() {
  Save::Player().SetName("Mia");
  Save::Store().SetRank(Common::StoreRank(7));
  Save::Store().SetMoney(Common::Money(25000));
  Save::PlayerEnergy().Set(Common::Energy(40));
  for (auto kind : {Common::TutorialPlayer::TutorialKind::TapShopButton, Common::TutorialPlayer::TutorialKind::Making,
                    Common::TutorialPlayer::TutorialKind::TapTownTab, Common::TutorialPlayer::TutorialKind::TutorialFinish}) {
    Common::TutorialPlayer::SetPlayed(kind);
  }
  for (const auto& shop : MD::Shop().GetAllData()) {
    Save::Shops().SetFirstEventPlayed(shop.Id(), true);
    // True for every shop except RunningShop, which alone keeps false.
    Save::Shops().SetFirstTimeSkipped(shop.Id(), shop.Id() != RunningShop);
    Save::Shops().SetFriendship(shop.Id(), Common::ShopFriendship(2));
    Save::Shops().SetMakeCount(shop.Id(), 200);
  }
  for (const auto& item : MD::Item().GetAllData()) Save::Items().SetStock(item.Id(), 12);
  // Recipes numbered above 5 are written as not purchased, so the result does not depend on what
  // the save held before.
  for (const auto& recipe : MD::Recipe().GetAllData()) Save::Recipes().SetPurchased(recipe.Id(), recipe.No() <= 5);
  for (int shop : {RunningShop, DoneShop}) {
    // Each of these shops needs at least one recipe in the master data, as the first is taken
    // without a check.
    const auto* recipe = MD::Recipe().GetDataByShopId(shop).front();
    Save::ShopMaking().StartMaking(shop, recipe->ItemId(), 3, engine::TimeSpan::FromSeconds(3725));
  }
  // 1200 of the 3725 seconds pass here, leaving 2525 (42 min 5 s); the other job is advanced by
  // its full length.
  Save::ShopMaking().ProgressMaking(RunningShop, engine::TimeSpan::FromSeconds(1200));
  Save::ShopMaking().ProgressMaking(DoneShop, engine::TimeSpan::FromSeconds(3725));
}

// Plays the town by taps at fixed frames.
class TownDemoDriver : public Korvane::CustomMonoBehaviour {
 public:
  TownDemoDriver() = default;
  TownDemoDriver(const TownDemoDriver&) = default;
  void SetManager(TownSceneManager* manager) { _manager = manager; }

 protected:
  void Update() override {
    // Raised before any test, so the first update is frame 1.
    ++_frame;
    // There is no early return, so a release and a timetable step may share an update; the release
    // goes first.
    if (_release) {
      engine::EventSystem::Current().InjectPointer(*_release, false);
      _release.reset();
    }
    using D = TownDemoScene;
    // Steps test for equality and so fire once. With TownFrame at 50 the shop opens at 55, which
    // leaves 55 updates before ShopFrame at 110.
    if (_frame == D::TownFrame + 5) OpenShop(1);
    if (_frame == D::ShopFrame + 10) Tap(Find<engine::Component>("MakingButton"));
    if (_frame == D::ShopFrame + 50) Tap(Find<engine::Component>("Button1/Touch"));
    // The path is searched afresh, so this tap goes to whatever matches first at update 180, not
    // to an object remembered from 160.
    if (_frame == D::ShopFrame + 70) Tap(Find<engine::Component>("Button1/Touch"));
    if (_frame == D::ShopFrame + 95) Tap(Find<engine::Component>("PlusButton"));
    if (_frame == D::DetailFrame + 5) {
      // The open shop screen is hidden before the message for the next shop is published, within
      // the same update.
      CloseShop();
      OpenShop(RunningShop);
    }
    if (_frame == D::DetailFrame + 30) Tap(Find<engine::Component>("HelpButton"));
    if (_frame == D::MakingFrame + 5) {
      CloseShop();
      OpenShop(DoneShop);
    }
    if (_frame == D::ResultFrame + 5) Tap(Find<engine::Component>("OkButton"));
    if (_frame == D::ResultFrame + 30) Tap(Find<engine::Component>("RecipeButton"));
    if (_frame == D::RecipesFrame + 20 && _manager && _manager->shopScreen()) {
      if (auto* list = _manager->shopScreen()->GetComponentInChildren<Korvane::Scripts::Scenes::Store::RecipeListWindow>())
        list->Close();
    }
    if (_frame == D::RecipesFrame + 25 && _manager && _manager->shopScreen()) {
      using Korvane::Scripts::Scenes::_03_Town::Shop::Making::MakingItemReceiveWindow;
      // The window is parented to the shop screen and takes its shop id from it, so this step
      // needs a shop still open. It runs at 525, five updates after the recipe list is closed.
      MakingItemReceiveWindow::Create(_manager->shopScreen()->transform())
          ->Open(Korvane::Scripts::Scenes::Town::ShopProductMaker::Make(_manager->shopScreen()->shopData()->Id(), 60));
    }
  }

 private:
  void OpenShop(int id) {
    Korvane::Scripts::Scenes::Main::MessageSystem::Publish(
        Korvane::Scripts::Scenes::Collecting::Messages::ShopButtonClickMessage::Create(MD::Shop().GetData(id)));
  }
  void CloseShop() {
    if (_manager && _manager->shopScreen()) _manager->shopScreen()->Hide();
  }
  // Tries the path from the shop screen's root and then from each descendant, depth first, so
  // "Button1/Touch" matches at any depth and the first hit wins. Returns null if no shop is open,
  // nothing matches or the object found has no T.
  template <class T>
  T* Find(const char* path) {
    if (!_manager || !_manager->shopScreen()) return nullptr;
    engine::Transform* root = _manager->shopScreen()->transform();
    std::function<engine::Transform*(engine::Transform*)> search = [&](engine::Transform* t) -> engine::Transform* {
      if (auto* hit = t->Find(path)) return hit;
      for (int i = 0; i < t->childCount(); ++i) {
        if (auto* hit = search(t->GetChild(i))) return hit;
      }
      return nullptr;
    };
    engine::Transform* found = search(root);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }
  // Accepts null, so the result of Find can be passed straight in. The point is kept in _release,
  // and the next update lifts the pointer there.
  void Tap(const engine::Component* c) {
    if (!c) return;
    engine::Canvas::ForceUpdateCanvases();
    auto* canvas = engine::Canvas::FindFor(c->gameObject());
    if (!canvas) return;
    const engine::Vector2 at = canvas->rootCanvas()->WorldToScreenPoint(c->transform()->position());
    engine::EventSystem::Current().InjectPointer(at, true);
    _release = at;
  }

  engine::Ref<TownSceneManager> _manager;
  int _frame = 0;
  std::optional<engine::Vector2> _release;
};

void Build(engine::Scene&) {
  SetRecords();
  engine::GameObject* managerGo = Korvane::Scripts::Scenes::Town::TownScene::Build();
  // The driver shares the manager's object, and gets its manager only after being added, which is
  // why its methods test _manager before use.
  managerGo->AddComponent<TownDemoDriver>()->SetManager(managerGo->GetComponent<TownSceneManager>());
}

}  // namespace

void TownDemoScene::Register() {
  Korvane::Scripts::Scenes::Town::TownScene::Register();
  engine::SceneManager::RegisterGlobal(Name, &Build);
}

}  // namespace app
