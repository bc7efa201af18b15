/*
 * Forwards each call straight to the object without a null test, so the pointer passed in must be
 * valid.
 */
#include "foundation/GameObjectExtensions.h"

namespace Korvane {

engine::RectTransform* GameObjectExtensions::GetRectTransform(const engine::GameObject* go) {
    return go->GetComponent<engine::RectTransform>();
}

void GameObjectExtensions::Activate(engine::GameObject* go) { go->SetActive(true); }

void GameObjectExtensions::Deactivate(engine::GameObject* go) { go->SetActive(false); }

} // namespace Korvane
