#pragma once

namespace app {

// "BattleDemo": the battle field laid out as a quest screen holds it, running quests of one dungeon
// one after another with a party of the three soldiers; the guard button, the taps that gather
// and move the player and the auto-battle toggle work by mouse. A development scene until the
// collecting scene shows the battle.
class BattleDemoScene {
 public:
  static constexpr const char* Name = "BattleDemo";
  static constexpr int DungeonId = 3;
  static void Register();
};

}  // namespace app
