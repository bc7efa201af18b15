/*
 * Carries only a soldier id, so receivers must look up anything else they need.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct SoldierAttackHitMessage {
    int SoldierId = 0;
    static SoldierAttackHitMessage Create(int soldierId) { return SoldierAttackHitMessage{soldierId}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
