#pragma once

#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SpriteCharacterAnimator.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Battle::Battler::Party {

// The player character of the battle walks to the right in the looks the player chose.
class BattlePlayerAnimator : public CustomMonoBehaviour {
public:
    BattlePlayerAnimator() = default;
    BattlePlayerAnimator(const BattlePlayerAnimator& other) : CustomMonoBehaviour(other), _animator(other._animator) {}

    void SetAnimator(Common::SpriteCharacterAnimator* animator) { _animator = animator; }

protected:
    void Awake() override;

private:
    engine::Ref<Common::SpriteCharacterAnimator> _animator;
};

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Battle::Battler::Party
