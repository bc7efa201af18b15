#pragma once

namespace Korvane::Scripts::Scenes::Collecting {

// The quest's badge boosts, soldier availability and the challenge-mode unlock.
class CollectingSaveUtility {
public:
    // The Collecting badge's multiplier; drops and boxes scale by it.
    static float GetItemSpawnMultiplier();
    // The Attack badge is always in effect.
    static bool GetFirstAttackEnabled() { return true; }
    static bool IsEnabledSoldier(int soldierId);
    // Every dungeon cleared, locked ones included; true for an empty table.
    static bool IsChallengeModeUnlocked();
};

} // namespace Korvane::Scripts::Scenes::Collecting
