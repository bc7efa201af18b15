#pragma once

#include <string>
#include <vector>

#include "data/master/DungeonStageData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The dungeon stages.
class MasterDataDungeonStage : public MasterDataBase<DungeonStageData> {
public:
    static constexpr const char* ExcelSheetName = "ダンジョンステージ";
    static constexpr const char* AssetFilePath = "MasterData/dungeon_stage_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // The dungeon's stages in sheet order.
    std::vector<const DungeonStageData*> GetDataByDungeon(int dungeonId) const;
    // Null when the dungeon has no such stage.
    const DungeonStageData* GetDataByParams(int dungeonId, int stageNo) const;
    // The next stage, wrapping to 1 after the last; null for the largest int, which has no next
    // number. Throws for a dungeon without stages.
    const DungeonStageData* GetNextStageData(int dungeonId, int currentStageNo) const;
    // The previous stage, wrapping to the last before 1; null for the smallest int. Throws for a
    // dungeon without stages.
    const DungeonStageData* GetPreviousStageData(int dungeonId, int currentStageNo) const;

private:
    int GetMaxStageNo(int dungeonId) const;
};

} // namespace Korvane::Scripts::MasterData
