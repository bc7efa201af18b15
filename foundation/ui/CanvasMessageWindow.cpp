/*
 * Loads the dialog's prefab by its asset path and instantiates it under the given parent, leaving
 * the opening to the caller.
 */
#include "foundation/ui/CanvasMessageWindow.h"

#include "engine/core/GameObject.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::UI {

CanvasMessageWindow* CanvasMessageWindow::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<CanvasMessageWindow>(AssetPath);
    return engine::Instantiate(*prefab, parent, false);
}

} // namespace Korvane::Scripts::UI
