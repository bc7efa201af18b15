/*
 * Starts the delayed move to the next scene with the names and times that Setup stored, so Setup
 * has to run before the enter transition ends.
 */
#include "foundation/demo/SwitchDemoSceneManager.h"

#include <utility>

#include "foundation/FadeScreen.h"
#include "foundation/SceneLoader.h"

namespace Korvane::Scripts::Demo {

void SwitchDemoSceneManager::Setup(std::string sceneName, std::string nextSceneName, float holdSeconds,
                                   float fadeSeconds) {
    _sceneName = std::move(sceneName);
    _nextSceneName = std::move(nextSceneName);
    _holdSeconds = holdSeconds;
    _fadeSeconds = fadeSeconds;
}

// LoadScene is given a fade time but no colour, so the white is set here beforehand.
void SwitchDemoSceneManager::OnInitialize(const std::any&) { Scenes::Main::FadeScreen::SetColor(1, 1, 1, 1); }

void SwitchDemoSceneManager::OnEnterTransitionFinished() {
    ActionAfterDelay(_holdSeconds, [this] { Scenes::Main::SceneLoader::LoadScene(_nextSceneName, {}, _fadeSeconds); });
}

} // namespace Korvane::Scripts::Demo
