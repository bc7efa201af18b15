#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueInteger.h"
#include "engine/rx/Observable.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per dungeon-stage row: clears, the dungeon's toggles, the auto-collect unlock, the new mark and
// the nine saved party slots. The quest addresses rows by stage id in some places and by dungeon
// id in others; the stage table gives each dungeon's first stage the dungeon's id. An id without
// a row throws engine::KeyNotFoundException, a slot outside 0 to 8 std::out_of_range.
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

    void SetCleared(int id, bool cleared) { Row(id).Cleared.Set(cleared); }
    bool IsCleared(int id) const { return Row(id).Cleared.Value(); }
    // No upper bound.
    void SetClearCount(int id, int count) { Row(id).ClearCount.Set(count); }
    void AddClearCount(int id, int amount);
    int GetClearCount(int id) const { return Row(id).ClearCount.Value(); }
    void SetNew(int id, bool isNew) { Row(id).IsNew.Set(isNew); }
    bool IsNew(int id) const { return Row(id).IsNew.Value(); }
    void SetAutoBattle(int id, bool on) { Row(id).AutoBattle.Set(on); }
    bool IsAutoBattle(int id) const { return Row(id).AutoBattle.Value(); }
    void SetAutoCollectUnlocked(int id, bool unlocked) { Row(id).AutoCollectUnlocked.Set(unlocked); }
    bool IsAutoCollectUnlocked(int id) const { return Row(id).AutoCollectUnlocked.Value(); }
    // Keep the chosen party for the next quest.
    void SetSaveSoldierIds(int id, bool on) { Row(id).SaveSoldierIds.Set(on); }
    bool IsSaveSoldierIds(int id) const { return Row(id).SaveSoldierIds.Value(); }

    // Soldier id in a party slot; 0 is an empty slot.
    void SetSoldierId(int id, int index, int soldierId) { Slot(id, index).Set(soldierId); }
    int GetSoldierId(int id, int index) const { return Slot(id, index).Value(); }
    // A new list of the nine slots in slot order, empty ones as 0.
    std::vector<int> GetSoldierIds(int id) const;
    void ResetSoldierIds(int id);

    void SetChallengeMode(int id, bool on) { Row(id).ChallengeMode.Set(on); }
    bool IsChallengeMode(int id) const { return Row(id).ChallengeMode.Value(); }
    engine::Observable<bool> ChallengeModeObservable(int id) const { return Row(id).ChallengeMode.ValueAsObservable(); }
    void SetChallengeModeCleared(int id, bool cleared) { Row(id).ChallengeModeCleared.Set(cleared); }
    bool IsChallengeModeCleared(int id) const { return Row(id).ChallengeModeCleared.Value(); }
    // Rows whose challenge mode is cleared.
    int GetChallengeModeClearedCount() const;

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    DungeonStage& Row(int id) const { return _stages.Get(id); }
    SaveValue::SaveValueInteger& Slot(int id, int index) const;

    SaveDataRows<DungeonStage> _stages;
};

} // namespace Korvane::Scripts::SaveData::SaveData
