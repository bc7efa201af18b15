#pragma once

#include <utility>
#include <vector>

#include "data/master/DungeonData.h"
#include "data/master/DungeonStageData.h"

namespace Korvane::Scripts::Scenes::Collecting {

// Dungeon unlock, a dungeon's stages and the items it can give.
class DungeonUtility {
public:
    // (item id, rarity): 1 normal, 2 rare, 3 super rare.
    using ItemRarity = std::pair<int, int>;

    static bool IsDungeonUnlocked(int dungeonId);
    static std::vector<const MasterData::DungeonData*> GetUnlockedDungeons();
    static std::vector<const MasterData::DungeonStageData*> GetUnlockedStages(const MasterData::DungeonData& dungeonData);
    // Every normal drop of the dungeon's spawn rows (id 0 too) in row order, then the rare
    // drops; each pair once.
    static std::vector<ItemRarity> GetDungeonItems(const MasterData::DungeonData& dungeonData);
    // The share of the dungeon's item pairs whose item bonus is enabled; 0 for none.
    static float GetBonusCompleteRate(const MasterData::DungeonData& dungeonData);
};

} // namespace Korvane::Scripts::Scenes::Collecting
