#pragma once

#include <any>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// What the scene loader drives on a content scene's manager, in visit order: OnInitialize and
// OnEnter (screen still covered when the switch fades), OnEnterTransitionFinished (screen shown);
// on departure OnExit (screen still shown), OnExitTransitionFinished (screen covered).
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    // The parameter the switch was given; empty when none.
    virtual void OnInitialize(const std::any& initializeParameter) = 0;
    virtual void OnEnter() = 0;
    virtual void OnEnterTransitionFinished() = 0;
    virtual void OnExit() = 0;
    virtual void OnExitTransitionFinished() = 0;
    // The engine's name of the manager's scene ("StoreScene").
    virtual std::string GetSceneName() const = 0;
};

} // namespace Korvane::Scripts::Scenes::Common
