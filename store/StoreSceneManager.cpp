#include "store/StoreSceneManager.h"

#include "foundation/standin/StandInScene.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

void StoreSceneManager::OnInitialize(const std::any& initializeParameter) {
    if (const auto* parameter = std::any_cast<InitializeParameter>(&initializeParameter))
        _isFirstGame = parameter->IsFirstGame;
    if (!_isFirstGame) return;
    Common::TutorialPlayer::DisableTutorials();
    Main::SceneTabBar::TutorialControl();
    if (line()) line()->SetKey("Store/OpeningComesLater");
}

void StoreSceneManager::RegisterScene() {
    Common::StandInScene::RegisterIfFree<StoreSceneManager>("Tab/Store", "Store/ComesLater");
}

} // namespace Korvane::Scripts::Scenes::Store
