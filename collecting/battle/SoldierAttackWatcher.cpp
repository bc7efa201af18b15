/*
 * Listens for soldier hit messages from Awake on and stores the soldier id of the latest, each one
 * replacing the last.
 */
#include "collecting/battle/SoldierAttackWatcher.h"

#include "collecting/messages/SoldierAttackHitMessage.h"
#include "foundation/MessageSystem.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void SoldierAttackWatcher::Awake() {
    // The handler writes through this, so the subscription is bound to the component's lifetime.
    Main::MessageSystem::Receive<Collecting::Messages::SoldierAttackHitMessage>()
        .Subscribe([this](const Collecting::Messages::SoldierAttackHitMessage& m) { _lastAttackedSoldierId = m.SoldierId; })
        .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
