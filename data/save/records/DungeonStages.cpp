/*
 * Builds one row of save values for each stage in the master table and works on those rows by id.
 * Registration has to run first: it fills _stages, and until then a lookup by id throws. The base
 * class receives raw pointers into the rows, so a row has to stay at its address for as long as
 * those pointers are in use.
 */
#include "data/save/records/DungeonStages.h"

#include <stdexcept>

#include "data/master/MD.h"
#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::SaveData::SaveData {

DungeonStages::DungeonStage::DungeonStage(int id)
    : Cleared("c_" + std::to_string(id), false),
      ClearCount("cc_" + std::to_string(id), 0, 0, 0),
      IsNew("n_" + std::to_string(id), true),
      AutoBattle("a_" + std::to_string(id), false),
      AutoCollectUnlocked("ac_" + std::to_string(id), false),
      SaveSoldierIds("ss_" + std::to_string(id), false),
      ChallengeMode("cm_" + std::to_string(id), false),
      ChallengeModeCleared("cmc_" + std::to_string(id), false) {
    // Slots are built one by one because each key carries both numbers: slot 0 of stage 7 gets
    // s_0_7. The zero in the maximum's place sets no upper limit, as for ClearCount.
    for (int slot = 0; slot < SoldierSlotCount; ++slot) {
        SoldierIds[static_cast<std::size_t>(slot)] = std::make_unique<SaveValue::SaveValueInteger>(
            "s_" + std::to_string(slot) + "_" + std::to_string(id), 0, 0, 0);
    }
}

void DungeonStages::DungeonStage::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {&Cleared, &ClearCount, &IsNew, &AutoBattle, &AutoCollectUnlocked,
                                         &SaveSoldierIds, &ChallengeMode, &ChallengeModeCleared});
    for (const auto& slot : SoldierIds) saveValues.push_back(slot.get());
}

void DungeonStages::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::DungeonStage().GetAllData()) {
        _stages.Add(data.Id(), std::make_unique<DungeonStage>(data.Id())).RegisterTo(saveValues);
    }
}

void DungeonStages::AddClearCount(int id, int amount) {
    DungeonStage& stage = Row(id);
    stage.ClearCount.Set(RecordArithmetic::Sum(stage.ClearCount.Value(), amount));
}

SaveValue::SaveValueInteger& DungeonStages::Slot(int id, int index) const {
    DungeonStage& stage = Row(id);
    // The row is looked up first, so an unknown id throws KeyNotFoundException even when the index
    // is wrong too. The check comes before the cast because -1 as size_t would be a huge index.
    if (index < 0 || index >= SoldierSlotCount) {
        throw std::out_of_range("party slot " + std::to_string(index) + " is outside 0 to 8");
    }
    return *stage.SoldierIds[static_cast<std::size_t>(index)];
}

std::vector<int> DungeonStages::GetSoldierIds(int id) const {
    std::vector<int> ids;
    ids.reserve(SoldierSlotCount);
    for (const auto& slot : Row(id).SoldierIds) ids.push_back(slot->Value());
    return ids;
}

// Empties the party but leaves the SaveSoldierIds toggle as it was.
void DungeonStages::ResetSoldierIds(int id) {
    for (const auto& slot : Row(id).SoldierIds) slot->Set(0);
}

int DungeonStages::GetChallengeModeClearedCount() const {
    int count = 0;
    for (const auto& [id, stage] : _stages) {
        if (stage->ChallengeModeCleared.Value()) ++count;
    }
    return count;
}

} // namespace Korvane::Scripts::SaveData::SaveData
