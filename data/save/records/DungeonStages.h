#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per dungeon stage: clears, the dungeon's toggles, the auto-collect unlock, the new mark and the
// nine saved party slots.
class DungeonStages : public SaveDataBase {
public:
    static constexpr int SoldierSlotCount = 9;

    // One stage of the dungeon-stage table.
    class DungeonStage {
    public:
        explicit DungeonStage(int id);
        DungeonStage(const DungeonStage&) = delete;
        DungeonStage& operator=(const DungeonStage&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueBoolean Cleared;
        SaveValue::SaveValueInteger ClearCount;
        SaveValue::SaveValueBoolean IsNew;
        SaveValue::SaveValueBoolean AutoBattle;
        SaveValue::SaveValueBoolean AutoCollectUnlocked;
        SaveValue::SaveValueBoolean SaveSoldierIds;
        SaveValue::SaveValueBoolean ChallengeMode;
        SaveValue::SaveValueBoolean ChallengeModeCleared;
        // Slot 3 of stage 12 is kept under "s_3_12".
        std::array<std::unique_ptr<SaveValue::SaveValueInteger>, SoldierSlotCount> SoldierIds;
    };

    std::string FileName() const override { return "stage.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<DungeonStage> _stages;
};

} // namespace Korvane::Scripts::SaveData::SaveData
