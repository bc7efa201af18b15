/*
 * Dresses the animator in the saved looks on waking, then starts the walk; without an animator it
 * does nothing.
 */
#include "collecting/battle/BattlePlayerAnimator.h"

#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Battle::Battler::Party {

void BattlePlayerAnimator::Awake() {
    if (!_animator) return;
    _animator->SetSpritesByPlayerId(SaveData::Save::Player().GetLooksType());
    _animator->Play(Common::CharacterAnimatorState::WalkRight);
}

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Battle::Battler::Party
