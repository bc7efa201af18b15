#pragma once

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Store {

// A window's Create: its template under `parent` (the active scene's first root object when null),
// its canvas shown by the main camera.
template <class Window>
Window* CreateWindow(std::string_view assetPath, engine::Transform* parent) {
    if (!parent) {
        engine::Scene* scene = engine::Engine::Current().scenes().GetActiveScene();
        if (scene && scene->rootCount() > 0) parent = scene->GetRootGameObjects().front()->transform();
    }
    const auto* prefab = Utility::AddressableManager::LoadPrefab<Window>(assetPath);
    Window* window = engine::Instantiate(*prefab, parent, false);
    if (auto* canvas = window->template GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
    return window;
}

} // namespace Korvane::Scripts::Scenes::Store
