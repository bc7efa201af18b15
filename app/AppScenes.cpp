/*
 * Calls the registration functions of the scenes and of the templates they are built from, one
 * after another. The demo scenes shown here hand the scene manager a name and a build function, so
 * registering creates no game objects; these appear when a scene is built. Some registrations are
 * reached twice, directly and through a scene that registers what it needs itself.
 */
#include "app/AppScenes.h"

#include "app/ArtSheetScene.h"
#include "app/BattleDemoScene.h"
#include "app/DemoScene.h"
#include "app/MenuShotScene.h"
#include "app/StoreRewardOfferScene.h"
#include "app/StoryTextDemoScene.h"
#include "app/TalkEventDemoScene.h"
#include "app/TownDemoScene.h"
#include "app/UiGalleryScene.h"
#include "collecting/CollectingSceneManager.h"
#include "foundation/FoundationScenes.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/demo/ComponentGalleryScene.h"
#include "foundation/gameclear/GameClearScene.h"
#include "foundation/playerselect/PlayerSelectScene.h"
#include "foundation/splash/SplashScene.h"
#include "foundation/demo/KitGalleryScene.h"
#include "foundation/demo/SwitchDemoScenes.h"
#include "foundation/test/TestSceneManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "menu/MenuSceneManager.h"
#include "menu/records/RecordWindow.h"
#include "services/reward/BonusChanceConfirmation.h"
#include "store/StoreSceneManager.h"
#include "town/TownSceneManager.h"
#include "town/making/MakingWindowTemplate.h"
#include "story/StoryTemplates.h"

namespace app {

void RegisterAppScenes() {
  Korvane::Marquet::Reward::UseBonusChanceWindow();
  ArtSheetScene::Register();
  BattleDemoScene::Register();
  DemoScene::Register();
  UiGalleryScene::Register();
  TalkEventDemoScene::Register();
  TownDemoScene::Register();
  // Also registers the UI kit and story templates itself, so those two calls further down repeat
  // it; both must go on accepting a second call.
  StoryTextDemoScene::Register();
  Korvane::Scripts::RegisterFoundationScenes();
  Korvane::Scripts::UI::UiKitTemplates::Register();
  Korvane::Scripts::Scenes::Store::MakingWindowTemplate::Register();
  Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
  Korvane::Scripts::Demo::KitGalleryScene::Register();
  Korvane::Scripts::Demo::ComponentGalleryScene::Register();
  Korvane::Scripts::Scenes::Test::TestSceneManager::Register();
  Korvane::Scripts::Scenes::Common::ImageCharacter::RegisterTemplate();
  Korvane::Scripts::Demo::SwitchDemoScenes::Register();
  Korvane::Scripts::Menu::Records::RecordWindow::RegisterTemplate();
  Korvane::Scripts::Scenes::Splash::SplashScene::Register();
  Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectScene::Register();
  Korvane::Scripts::Scenes::GameClear::GameClearScene::Register();
  // The real main scenes register above as they are built; stand-ins take the names still free.
  Korvane::Scripts::Scenes::Store::StoreSceneManager::RegisterScene();
  Korvane::Scripts::Scenes::Town::TownSceneManager::RegisterScene();
  Korvane::Scripts::Scenes::Collecting::CollectingSceneManager::RegisterScene();
  Korvane::Scripts::Scenes::Menu::MenuSceneManager::RegisterScene();
  // Adds fourteen names: "MenuShot" for the bare menu and thirteen of the form
  // "MenuShot.<Window>".
  MenuShotScene::Register();
  // Registers the store scene as well as its own name, since its build function starts by building
  // the store.
  StoreRewardOfferScene::Register();
}

}  // namespace app
