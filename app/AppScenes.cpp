#include "app/AppScenes.h"

#include "app/ArtSheetScene.h"
#include "app/DemoScene.h"
#include "app/UiGalleryScene.h"
#include "foundation/FoundationScenes.h"
#include "foundation/demo/SwitchDemoScenes.h"

namespace app {

void RegisterAppScenes() {
  ArtSheetScene::Register();
  DemoScene::Register();
  UiGalleryScene::Register();
  Korvane::Scripts::RegisterFoundationScenes();
  Korvane::Scripts::Demo::SwitchDemoScenes::Register();
}

}  // namespace app
