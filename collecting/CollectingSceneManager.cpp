#include "collecting/CollectingSceneManager.h"

#include "foundation/standin/StandInScene.h"

namespace Korvane::Scripts::Scenes::Collecting {

void CollectingSceneManager::RegisterScene() {
    Common::StandInScene::RegisterIfFree<CollectingSceneManager>("Tab/Collecting", "Collecting/ComesLater");
}

} // namespace Korvane::Scripts::Scenes::Collecting
