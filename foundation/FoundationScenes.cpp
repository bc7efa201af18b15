/*
 * Hands the engine the main scene's name and build function, so it can be loaded by name.
 */
#include "foundation/FoundationScenes.h"

#include "engine/core/Scene.h"
#include "foundation/MainScene.h"

namespace Korvane::Scripts {

void RegisterFoundationScenes() {
    engine::SceneManager::RegisterGlobal(Scenes::Main::MainScene::Name, &Scenes::Main::MainScene::Build);
}

} // namespace Korvane::Scripts
