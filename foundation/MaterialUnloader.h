#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// Frees the per-object material copy of the renderer on its object when the object is destroyed.
class MaterialUnloader : public CustomMonoBehaviour {
protected:
    void OnDestroy() override;
};

} // namespace Korvane::Scripts::Scenes::Common
