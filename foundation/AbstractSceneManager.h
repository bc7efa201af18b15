#pragma once

#include <any>
#include <string>

#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ISceneManager.h"

namespace Korvane::Scripts::Scenes::Common {

// Base of every content scene's manager; each content scene holds exactly one.
class AbstractSceneManager : public CustomMonoBehaviour, public ISceneManager {
public:
    AbstractSceneManager() = default;
    AbstractSceneManager(const AbstractSceneManager&) = default;

    void OnInitialize(const std::any& /*initializeParameter*/) override {}
    void OnEnter() override {}
    void OnEnterTransitionFinished() override {}
    void OnExit() override {}
    void OnExitTransitionFinished() override {}
};

} // namespace Korvane::Scripts::Scenes::Common
