/*
 * Dresses the map figure in the player's saved looks, then starts its upward walk; without an
 * animator it does nothing.
 */
#include "collecting/map/WorldMapPlayer.h"

#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Collecting {

void WorldMapPlayer::Start() {
    if (!_animator) return;
    _animator->SetSpritesByPlayerId(SaveData::Save::Player().GetLooksType());
    _animator->Play(Common::CharacterAnimatorState::WalkUp);
}

} // namespace Korvane::Scripts::Scenes::Collecting
