/*
 * Keeps a shot's target and switches its collider, which patterns use to delay the moment it can
 * hit.
 */
#include "collecting/battle/Attack.h"

#include "collecting/battle/AttackTarget.h"
#include "collecting/messages/AttackDeactivateMessage.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;

void Attack::SetTarget(AttackTarget* target) { _target = target; }
// Cast back from the stored base type; gives null when no target is set.
AttackTarget* Attack::GetTarget() const { return dynamic_cast<AttackTarget*>(_target.get()); }

void Attack::Awake() {
    // One message deactivates every subscribed shot, whichever side fired it.
    MessageSystem::Receive<Collecting::Messages::AttackDeactivateMessage>()
        .Subscribe([this](const auto&) { Deactivate(); })
        .AddTo(this);
}

void Attack::DisableCollider() { SetColliderEnabled(false); }
void Attack::EnableCollider() { SetColliderEnabled(true); }

void Attack::SetColliderEnabled(bool enabled) {
    // Switches just the collider the search returns; without one, nothing happens.
    if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider2D>(true)) collider->SetEnabled(enabled);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
