#pragma once

#include <any>
#include <string>

#include "foundation/AbstractSceneManager.h"

namespace Korvane::Scripts::Demo {

// Manager of a switch-demo scene: once its scene is shown it waits, then switches to the other
// demo scene with a white fade.
class SwitchDemoSceneManager : public Scenes::Common::AbstractSceneManager {
public:
    void Setup(std::string sceneName, std::string nextSceneName, float holdSeconds, float fadeSeconds);

    void OnInitialize(const std::any& initializeParameter) override;
    void OnEnterTransitionFinished() override;
    std::string GetSceneName() const override { return _sceneName; }

private:
    std::string _sceneName;
    std::string _nextSceneName;
    float _holdSeconds = 1;
    float _fadeSeconds = 0.5f;
};

} // namespace Korvane::Scripts::Demo
