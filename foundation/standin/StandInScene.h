#pragma once

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/LocalizedLabel.h"

namespace Korvane::Scripts::Scenes::Common {

// The layout of a main scene that is not built yet: the camera, a canvas, the scene's name, a
// line saying the scene comes later, and the tab bar; its manager sits on an object with the
// scene's main-scene loader.
class StandInScene {
public:
    StandInScene() = delete;

    // The object for the manager; `line` receives the label of the line.
    static engine::GameObject* Build(std::string_view titleKey, std::string_view lineKey, LocalizedLabel** line = nullptr);

    // Registers the stand-in under the manager's scene name unless a real scene has it already.
    template <class Manager>
    static void RegisterIfFree(std::string titleKey, std::string lineKey) {
        const std::string name = Manager().GetSceneName();
        engine::Engine* current = engine::Engine::TryCurrent();
        if (current && current->scenes().IsRegistered(name)) return;
        engine::SceneManager::RegisterGlobal(name, [titleKey, lineKey](engine::Scene&) {
            LocalizedLabel* line = nullptr;
            Build(titleKey, lineKey, &line)->AddComponent<Manager>()->SetLine(line);
        });
    }
};

} // namespace Korvane::Scripts::Scenes::Common
