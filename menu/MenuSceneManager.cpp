#include "menu/MenuSceneManager.h"

#include "foundation/standin/StandInScene.h"

namespace Korvane::Scripts::Scenes::Menu {

void MenuSceneManager::RegisterScene() {
    Common::StandInScene::RegisterIfFree<MenuSceneManager>("Tab/Menu", "Menu/ComesLater");
}

} // namespace Korvane::Scripts::Scenes::Menu
