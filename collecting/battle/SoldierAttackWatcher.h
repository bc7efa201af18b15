/*
 * Holds one soldier id, written by hit messages and read through the getter.
 */
#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Remembers which soldier's strike last hit a monster.
class SoldierAttackWatcher : public CustomMonoBehaviour {
public:
    SoldierAttackWatcher() = default;
    // The stored id is not copied; a copy starts at 0.
    SoldierAttackWatcher(const SoldierAttackWatcher& other) : CustomMonoBehaviour(other) {}

    // Forgets the last hit but leaves the subscription running, so 0 means no hit since.
    void Initialize() { _lastAttackedSoldierId = 0; }
    int GetLastAttackedSoldierId() const { return _lastAttackedSoldierId; }

protected:
    void Awake() override;

private:
    int _lastAttackedSoldierId = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
