#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// Lets a content scene start on its own (the app's first scene does): when it is created and the
// main scene is not loaded, it loads the main scene, then on the next frame gives the scene's
// manager OnInitialize (no parameter) and OnEnter and makes it the loader's current one, and on
// the frame after that OnEnterTransitionFinished. No fade. A content scene that arrives through
// the loader finds the main scene loaded and does nothing.
class MainSceneLoader : public CustomMonoBehaviour {
public:
    MainSceneLoader() = default;
    MainSceneLoader(const MainSceneLoader&) = default;

    const std::string& MainSceneName() const { return _mainSceneName; }
    void SetMainSceneName(std::string name) { _mainSceneName = std::move(name); }

protected:
    void Awake() override;

private:
    static engine::Task<> EnterAloneAsync(engine::CancellationToken cancellation);

    std::string _mainSceneName = "MainScene";
};

} // namespace Korvane::Scripts::Scenes::Common
