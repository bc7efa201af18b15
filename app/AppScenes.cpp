#include "app/AppScenes.h"

#include "app/DemoScene.h"

namespace app {

void RegisterAppScenes() { DemoScene::Register(); }

}  // namespace app
