#pragma once

#include <string>

namespace Korvane::Scripts::Scenes::Dungeon {

// The battle's object templates by address: the shots of monsters and soldiers.
class BattleTemplates {
public:
    static constexpr float ShotRadius = 20.0f;

    // Registers every battle template; registering again changes nothing.
    static void Register();
    static std::string SoldierAttackPath(int soldierId);
};

} // namespace Korvane::Scripts::Scenes::Dungeon
