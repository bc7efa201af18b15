#include "town/TownSceneManager.h"

#include "foundation/standin/StandInScene.h"

namespace Korvane::Scripts::Scenes::Town {

void TownSceneManager::RegisterScene() {
    Common::StandInScene::RegisterIfFree<TownSceneManager>("Tab/Making", "Town/ComesLater");
}

} // namespace Korvane::Scripts::Scenes::Town
