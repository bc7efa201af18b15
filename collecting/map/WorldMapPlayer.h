#pragma once

#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/ImageCharacterAnimator.h"

namespace Korvane::Scripts::Scenes::Collecting {

// The player's figure on the world map, walking up in the saved looks.
class WorldMapPlayer : public CustomMonoBehaviour {
public:
    void SetAnimator(Common::ImageCharacterAnimator* animator) { _animator = animator; }

protected:
    void Start() override;

private:
    engine::Ref<Common::ImageCharacterAnimator> _animator;
};

} // namespace Korvane::Scripts::Scenes::Collecting
