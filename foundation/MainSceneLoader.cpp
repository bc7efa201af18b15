/*
 * Lets a content scene start alone: Awake loads the main scene beside it, then a task takes the
 * content scene's manager through the entry calls of a scene switch.
 */
#include "foundation/MainSceneLoader.h"

#include <any>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/SceneLoader.h"

namespace Korvane::Scripts::Scenes::Common {

void MainSceneLoader::Awake() {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // With the main scene there, the scene loader drives the entry; doing it here too would run it
    // twice.
    if (scenes.GetSceneByName(_mainSceneName)) return;
    scenes.LoadSceneAsync(_mainSceneName, engine::LoadSceneMode::Additive);
    EnterAloneAsync(GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<> MainSceneLoader::EnterAloneAsync(engine::CancellationToken cancellation) {
    co_await engine::NextFrame(cancellation);
    engine::Ref<AbstractSceneManager> manager =
        engine::Engine::Current().scenes().FindFirstObjectByType<AbstractSceneManager>();
    if (!manager) throw std::runtime_error("the scene started alone has no active scene manager");
    manager->OnInitialize(std::any());
    // Tested before each later step, since the call before may have destroyed the manager.
    if (manager) manager->OnEnter();
    if (manager) Main::SceneLoader::ForceSetCurrentScene(manager.get());
    // One frame takes the place of the transition, as nothing is faded here.
    co_await engine::NextFrame(cancellation);
    if (manager) manager->OnEnterTransitionFinished();
}

} // namespace Korvane::Scripts::Scenes::Common
