/*
 * Dresses the character in the looks stored in the save, then starts its upward walk and the slide
 * together; without an animator nothing happens.
 */
#include "store/adviser/StoreMaster.h"

#include "data/save/Save.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Scenes::Store {

void StoreMaster::Awake() {
    if (!_animator) return;
    _animator->SetSpritesByPlayerId(SaveData::Save::Player().GetLooksType());
    _animator->Play(Common::CharacterAnimatorState::WalkUp);
    AppearFromBottom();
}

void StoreMaster::AppearFromBottom() {
    if (!_animator) return;
    engine::Transform* t = _animator->transform();
    const auto place = t->localPosition();
    // The place it stands on is the goal: from y 100 it drops to -100, then rises back within 0.3
    // s.
    t->SetLocalPosition({place.x, place.y - AppearDistance, place.z});
    engine::DOLocalMoveY(t, place.y, AppearDuration).SetEase(engine::Ease::Linear).SetLink(t->gameObject());
}

} // namespace Korvane::Scripts::Scenes::Store
