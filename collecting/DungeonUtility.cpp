/*
 * Works out which dungeons the save's rank opens and which items a dungeon's spawn rows can drop,
 * by joining master tables with the save. The bonus rate is built on the same item list, so a
 * change to how pairs are made or merged also moves that rate.
 */
#include "collecting/DungeonUtility.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Collecting {

using MasterData::MD;
using MasterData::Types::SpawnCategory;

bool DungeonUtility::IsDungeonUnlocked(int dungeonId) {
    return SaveData::Save::Store().GetRank() >= MD::Dungeon().GetData(dungeonId).UnlockRank();
}

std::vector<const MasterData::DungeonData*> DungeonUtility::GetUnlockedDungeons() {
    std::vector<const MasterData::DungeonData*> out;
    for (const auto& dungeon : MD::Dungeon().GetAllData()) {
        if (IsDungeonUnlocked(dungeon.Id())) out.push_back(&dungeon);
    }
    return out;
}

std::vector<const MasterData::DungeonStageData*> DungeonUtility::GetUnlockedStages(const MasterData::DungeonData& dungeonData) {
    return MD::DungeonStage().GetDataByDungeon(dungeonData.Id());
}

std::vector<DungeonUtility::ItemRarity> DungeonUtility::GetDungeonItems(const MasterData::DungeonData& dungeonData) {
    std::vector<const MasterData::MonsterData*> monsters;
    for (const auto* spawn : MD::SpawnTable().GetDataByDungeonId(dungeonData.Id())) {
        monsters.push_back(&MD::Monster().GetData(spawn->MonsterId()));
    }
    std::vector<ItemRarity> items;
    auto add = [&items](ItemRarity pair) {
        // The whole pair is compared, so item 12 as both a normal and a rare drop stays as two
        // entries, (12, 1) and (12, 2).
        if (std::find(items.begin(), items.end(), pair) == items.end()) items.push_back(pair);
    };
    for (const auto* monster : monsters) add({monster->NormalDropItemId(), 1});
    for (const auto* monster : monsters) {
        if (monster->RareDropItemId() == 0) continue;
        // A Boss drop rates 3 only from dungeon id 4 on; in dungeon 3 it is still 2.
        const bool superRare = monster->SpawnCategory() == SpawnCategory::Boss && dungeonData.Id() > 3;
        add({monster->RareDropItemId(), superRare ? 3 : 2});
    }
    return items;
}

float DungeonUtility::GetBonusCompleteRate(const MasterData::DungeonData& dungeonData) {
    const auto items = GetDungeonItems(dungeonData);
    if (items.empty()) return 0.0f;
    int enabled = 0;
    for (const auto& [itemId, rarity] : items) {
        // Id 0 is the blank item: listed, but it has no record and no bonus.
        if (itemId != 0 && SaveData::Save::Items().IsBonusEnabled(itemId)) ++enabled;
    }
    // The blank item stays in the divisor: pairs (0, 1), (5, 1) and (9, 2) with both bonuses
    // enabled give 2 / 3.
    return static_cast<float>(enabled) / static_cast<float>(items.size());
}

} // namespace Korvane::Scripts::Scenes::Collecting
