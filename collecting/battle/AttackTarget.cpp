/*
 * Filters trigger contacts down to the shots meant for this target and passes them to the hit
 * subscribers.
 */
#include "collecting/battle/AttackTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void AttackTarget::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!_isEnable || !other) return;
    engine::GameObject* shotObject = other->gameObject();
    if (!shotObject->CompareTag(Attack::Tag)) return;
    Attack* attack = shotObject->GetComponentInParent<Attack>(true);
    if (!attack) return;
    if (attack->GetTargetType() != _acceptType) return;
    // A shot crossing another target of the same side flies on and is not used up.
    if (attack->GetTarget() != this) return;
    engine::GameObject::Destroy(shotObject);
    _onHit.OnNext(attack);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
