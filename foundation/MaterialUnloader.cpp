/*
 * Sets the shared material to null on the renderer beside it; an object without a renderer is left
 * alone.
 */
#include "foundation/MaterialUnloader.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Korvane::Scripts::Scenes::Common {

void MaterialUnloader::OnDestroy() {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(nullptr);
}

} // namespace Korvane::Scripts::Scenes::Common
