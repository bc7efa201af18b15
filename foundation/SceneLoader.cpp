/*
 * Runs one content scene switch at a time. The static Load calls find the loader that Awake
 * registered, claim it through its switching flag and start a coroutine that nobody awaits. The
 * coroutine takes the old manager out, swaps the scenes and brings the new manager in, checking
 * after each wait on that path that the loader still lives. Its failures go to the error hook, not
 * to the caller of Load, and the flag is released at the end.
 */
#include "foundation/SceneLoader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/FadeScreen.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

// Held as an engine service, so the state belongs to the current engine. The fade length starts at
// 0: the two-argument Load does not fade until SetFadeDuration is called.
struct LoaderState : engine::EngineService {
    engine::Ref<SceneLoader> instance;
    float fadeDuration = 0;
};

LoaderState& State() { return engine::Engine::Current().Service<LoaderState>(); }

// Only compares the pointer and never reads through it, since the scene may have gone away while a
// fade ran.
bool IsLoaded(engine::SceneManager& scenes, const engine::Scene* scene) {
    const std::vector<engine::Scene*> loaded = scenes.loadedScenes();
    return scene && std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
}

// The switch goes on only while its loader lives; its frame must not reach a freed loader.
void ThrowIfGone(const engine::Ref<SceneLoader>& self) {
    if (!self) throw engine::OperationCanceledException();
}

} // namespace

std::string_view SceneLoader::NameOf(SceneName sceneName) {
    switch (sceneName) {
    case SceneName::MainScene: return "MainScene";
    case SceneName::SplashScene: return "SplashScene";
    case SceneName::StoreScene: return "StoreScene";
    case SceneName::CollectingScene: return "CollectingScene";
    case SceneName::TownScene: return "TownScene";
    case SceneName::MenuScene: return "MenuScene";
    case SceneName::PlayerSelectScene: return "PlayerSelectScene";
    case SceneName::GameClearScene: return "GameClearScene";
    }
    // Reached only by a number cast to SceneName. Load calls this before claiming the loader, so
    // the exception leaves no switch half started.
    throw std::out_of_range("no scene has the number " + std::to_string(static_cast<int>(sceneName)));
}

float SceneLoader::FadeDuration() { return State().fadeDuration; }

void SceneLoader::SetFadeDuration(float seconds) { State().fadeDuration = seconds; }

void SceneLoader::Awake() { State().instance = this; }

SceneLoader* SceneLoader::Instance() { return State().instance.get(); }

bool SceneLoader::IsSwitching() {
    SceneLoader* loader = Instance();
    return loader && loader->_isSwitching;
}

Common::ISceneManager* SceneLoader::CurrentSceneManager() {
    SceneLoader* loader = Instance();
    return loader ? loader->_currentSceneManager.get() : nullptr;
}

// Leaves the switching flag alone. The next switch will call this manager's OnExit and unload the
// scene it names.
void SceneLoader::ForceSetCurrentScene(Common::ISceneManager* manager) {
    SceneLoader* loader = Instance();
    if (!loader) throw std::logic_error("no scene loader is loaded: the main scene is missing");
    loader->_currentSceneManager = manager;
}

bool SceneLoader::Load(SceneName sceneName, std::any initializeParameter) {
    return Load(sceneName, std::move(initializeParameter), FadeDuration());
}

bool SceneLoader::Load(SceneName sceneName, std::any initializeParameter, float fadeDuration) {
    return LoadScene(std::string(NameOf(sceneName)), std::move(initializeParameter), fadeDuration);
}

bool SceneLoader::LoadScene(const std::string& sceneName, std::any initializeParameter, float fadeDuration) {
    SceneLoader* loader = Instance();
    if (!loader) {
        engine::ReportError(std::make_exception_ptr(std::logic_error("no scene loader is loaded: the main scene is missing")),
                            "SceneLoader.Load");
        return false;
    }
    if (loader->_isSwitching) return false;
    // Claimed before the coroutine starts, so a Load called from the old manager's OnExit is
    // refused.
    loader->_isSwitching = true;
    SwitchAsync(loader, sceneName, std::move(initializeParameter), fadeDuration, loader->GetCancellationTokenOnDestroy())
        .Forget();
    // True means only that the switch began; it may still fail later.
    return true;
}

// The parameters are taken by value because the coroutine outlives the call, and Load passes a
// temporary name.
engine::Task<> SceneLoader::SwitchAsync(engine::Ref<SceneLoader> self, std::string sceneName,
                                        std::any initializeParameter, float fadeDuration,
                                        engine::CancellationToken cancellation) {
    const bool fades = fadeDuration > 0;
    bool covered = false;
    std::exception_ptr failure;
    try {
        engine::SceneManager& scenes = engine::Engine::Current().scenes();
        engine::Ref<Common::ISceneManager> previous = self->_currentSceneManager;
        // Looked up before OnExit and the fade, while the old manager can still give its scene's
        // name.
        engine::Scene* unloadScene = previous ? scenes.GetSceneByName(previous->GetSceneName()) : nullptr;

        if (previous) previous->OnExit();
        if (fades) {
            // Set before the wait, so a cover fade that fails halfway is also undone below.
            covered = true;
            co_await FadeScreen::FadeIn(fadeDuration, cancellation);
            ThrowIfGone(self);
        }
        if (previous) previous->OnExitTransitionFinished();

        std::shared_ptr<engine::AsyncOperation> load = scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        // The old scene may already be gone after the fade, or there was none on the first switch;
        // then there is nothing to unload.
        if (IsLoaded(scenes, unloadScene)) {
            co_await scenes.UnloadSceneAsync(unloadScene);
            ThrowIfGone(self);
        }
        co_await load;
        ThrowIfGone(self);
        // Objects made without a parent (dialogs, notices) belong to the screen shown now.
        scenes.SetActiveScene(scenes.GetSceneByName(sceneName));

        // Runs after the old scene's unload, so assets that only it used are no longer held by it.
        engine::Assets().UnloadUnusedAssets();

        // The search names no scene, so it relies on the old content scene having been unloaded
        // above.
        engine::Ref<Common::AbstractSceneManager> next = scenes.FindFirstObjectByType<Common::AbstractSceneManager>();
        if (!next) throw std::runtime_error("the scene \"" + sceneName + "\" has no active scene manager");
        // Made current before OnInitialize, so CurrentSceneManager() already answers the new
        // manager there.
        self->_currentSceneManager = next.get();
        next->OnInitialize(initializeParameter);
        // Tested again because OnInitialize may have destroyed the manager; the same holds after
        // the fade.
        if (next) next->OnEnter();

        if (fades) {
            co_await FadeScreen::FadeOut(fadeDuration, cancellation);
            // Cleared only once the reveal has finished, so a reveal that fails is tried again
            // below.
            covered = false;
            ThrowIfGone(self);
        }
        if (next) next->OnEnterTransitionFinished();
    } catch (const engine::OperationCanceledException&) {
        // Once the loader is gone nothing is left to uncover or to tell; a cancellation from
        // anywhere else is a failure like any other.
        if (self && !cancellation.IsCancellationRequested()) failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }

    // Done here because C++ does not allow co_await inside a catch handler. An error from this
    // second fade is swallowed so that the first one is still reported.
    if (failure && covered) {
        // The player must not be left in front of a covered screen.
        try {
            co_await FadeScreen::FadeOut(fadeDuration, cancellation);
        } catch (...) {
        }
    }
    // Released before the error is reported, so an error hook that calls Load can start the next
    // switch.
    if (self) self->_isSwitching = false;
    if (failure) engine::ReportError(failure, "SceneLoader.Load");
}

} // namespace Korvane::Scripts::Scenes::Main
