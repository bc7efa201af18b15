#include "data/save/records/DungeonStages.h"

#include "data/master/MD.h"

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

} // namespace Korvane::Scripts::SaveData::SaveData
