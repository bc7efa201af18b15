#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ISceneManager.h"

namespace Korvane::Scripts::Scenes::Main {

// Switches the content scene beside the main scene, driving the managers and the fade:
//  1. the old manager's OnExit; 2. when fading, the cover fade; 3. its OnExitTransitionFinished;
//  4. the new scene is loaded additively, made the active scene, and the old one unloaded;
//  5. unreferenced assets are freed; 6. the new manager's OnInitialize(parameter), then OnEnter;
//  7. when fading, the reveal fade; 8. its OnEnterTransitionFinished.
// A switch runs on its own, bound to the loader's object. A switch asked for while another runs
// is refused. An error inside a switch ends it, uncovers the screen if the switch covered it and
// goes to the runtime's error hook; the next switch may run.
class SceneLoader : public CustomMonoBehaviour {
public:
    // The game's scenes; a member's name is the scene's name.
    enum class SceneName : int {
        MainScene = 0,
        SplashScene = 1,
        StoreScene = 2,
        CollectingScene = 3,
        TownScene = 4,
        MenuScene = 5,
        PlayerSelectScene = 6,
        GameClearScene = 7,
    };
    // Throws std::out_of_range for a value that is no member.
    static std::string_view NameOf(SceneName sceneName);

    // The fade length of the two-argument Load (0: no fade).
    static float FadeDuration();
    static void SetFadeDuration(float seconds);

    // Starts a switch and returns at once: true when it started, false when another switch is
    // still running or no loader is loaded (the latter also reaches the error hook).
    static bool Load(SceneName sceneName, std::any initializeParameter = {});
    static bool Load(SceneName sceneName, std::any initializeParameter, float fadeDuration);
    // The same, for a scene by its registered name.
    static bool LoadScene(const std::string& sceneName, std::any initializeParameter, float fadeDuration);

    // Makes `manager` current without calling it. Throws std::logic_error when no loader is loaded.
    static void ForceSetCurrentScene(Common::ISceneManager* manager);

    static bool IsSwitching();
    // The manager of the content scene shown now, or null.
    static Common::ISceneManager* CurrentSceneManager();
    static SceneLoader* Instance();

protected:
    void Awake() override;

private:
    static engine::Task<> SwitchAsync(engine::Ref<SceneLoader> self, std::string sceneName, std::any initializeParameter,
                                      float fadeDuration, engine::CancellationToken cancellation);

    engine::Ref<Common::ISceneManager> _currentSceneManager;
    bool _isSwitching = false;
};

} // namespace Korvane::Scripts::Scenes::Main
