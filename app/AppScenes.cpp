#include "app/AppScenes.h"

#include "app/ArtSheetScene.h"
#include "app/DemoScene.h"
#include "app/TalkEventDemoScene.h"
#include "app/UiGalleryScene.h"
#include "foundation/FoundationScenes.h"
#include "foundation/demo/KitGalleryScene.h"
#include "foundation/demo/SwitchDemoScenes.h"
#include "foundation/ui/UiKitTemplates.h"
#include "story/StoryTemplates.h"

namespace app {

void RegisterAppScenes() {
  ArtSheetScene::Register();
  DemoScene::Register();
  UiGalleryScene::Register();
  TalkEventDemoScene::Register();
  Korvane::Scripts::RegisterFoundationScenes();
  Korvane::Scripts::UI::UiKitTemplates::Register();
  Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
  Korvane::Scripts::Demo::KitGalleryScene::Register();
  Korvane::Scripts::Demo::SwitchDemoScenes::Register();
}

}  // namespace app
