#pragma once

#include <string>

namespace Korvane::Scripts::Scenes::Dungeon {

// The battle's object templates by address: shots, soldiers, monsters, the dropped item and the
// stage content of one battle.
class BattleTemplates {
public:
    static constexpr float ShotRadius = 20.0f;
    static constexpr float CollectorRadius = 45.0f;
    static constexpr int SoldierCount = 3;
    static constexpr int MonsterCount = 31;
    static constexpr const char* DropItemPath = "Prefabs/DropItem.prefab";

    // Registers every battle template; registering again changes nothing.
    static void Register();
    static std::string SoldierAttackPath(int soldierId);
};

} // namespace Korvane::Scripts::Scenes::Dungeon
