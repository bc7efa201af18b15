/*
 * Instantiates the message dialog from its template and gives the copy's canvas a camera; opening
 * it is left to the caller.
 */
#include "foundation/ui/MessageWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::UI {

namespace {

engine::Transform* FirstRootOfActiveScene() {
    engine::Scene* scene = engine::Engine::Current().scenes().GetActiveScene();
    if (!scene || scene->rootCount() == 0) return nullptr;
    return scene->GetRootGameObjects().front()->transform();
}

} // namespace

MessageWindow* MessageWindow::Create(engine::Transform* parent) {
    // The parent can still be null after this, when no scene is active or it has no root objects.
    if (!parent) parent = FirstRootOfActiveScene();
    const auto* prefab = Utility::AddressableManager::LoadPrefab<MessageWindow>(AssetPath);
    MessageWindow* window = engine::Instantiate(*prefab, parent, false);
    // The template's canvas works in camera space, so each copy is given the camera here.
    if (auto* canvas = window->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
    return window;
}

} // namespace Korvane::Scripts::UI
