#pragma once

#include <string>

#include "data/master/types/MonsterAttackEffect.h"
#include "data/master/types/SpawnCategory.h"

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
    // Drawing order of the battle's pictures on the Default layer.
    static constexpr int ShadowOrder = 1;
    static constexpr int ItemOrder = 2;
    static constexpr int BodyOrder = 3;
    static constexpr int BoxOrder = 4;
    static constexpr int ShotOrder = 8;
    static constexpr int EffectOrder = 9;
    static constexpr int OverlayOrder = 10;
    // The cover of the field hides every battler while the next battle is laid out.
    static constexpr int CoverOrder = 20;

    // Registers every battle template; registering again changes nothing.
    static void Register();
    static std::string SoldierAttackPath(int soldierId);
    // The picture of a monster's shot.
    static std::string ShotSprite(MasterData::Types::MonsterAttackEffect effect);
    // The size monsters of a kind are drawn at.
    static float MonsterPixels(MasterData::Types::SpawnCategory category);
};

} // namespace Korvane::Scripts::Scenes::Dungeon
