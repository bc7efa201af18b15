#pragma once

#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SpriteCharacterAnimator.h"

namespace Korvane::Scripts::Scenes::Store {

// The player's own character in the store: in the looks the player chose, it walks up into the
// shop when the store opens.
class StoreMaster : public CustomMonoBehaviour {
public:
    static constexpr float AppearDistance = 200;
    static constexpr float AppearDuration = 0.3f;

    StoreMaster() = default;
    StoreMaster(const StoreMaster&) = default;

    void AppearFromBottom();
    void SetAnimator(Common::SpriteCharacterAnimator* animator) { _animator = animator; }
    Common::SpriteCharacterAnimator* animator() const { return _animator.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<Common::SpriteCharacterAnimator> _animator;
};

} // namespace Korvane::Scripts::Scenes::Store
