#include "app/AppScenes.h"

#include "app/DemoScene.h"
#include "app/UiGalleryScene.h"

namespace app {

void RegisterAppScenes() {
  DemoScene::Register();
  UiGalleryScene::Register();
}

}  // namespace app
