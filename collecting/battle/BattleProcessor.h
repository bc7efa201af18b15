/*
 * Declares the component that drives a quest's battles and the values a quest screen reads from
 * it. Callers set the parts, initialize, then await StartProcess, whose result tells them the
 * outcome and whether a restart was asked for. Meanwhile State reports the phase of the current
 * group, and the getters expose members that the private steps update between groups.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collecting/battle/BattleCharacters.h"
#include "collecting/battle/DropItemPoolContainer.h"
#include "collecting/battle/DungeonMonsters.h"
#include "collecting/battle/IController.h"
#include "collecting/battle/PartyStatus.h"
#include "collecting/battle/SoldierAttackWatcher.h"
#include "collecting/battle/SoldierMessageConditions.h"
#include "data/master/DungeonStageData.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Runs the battles of one quest, one monster group each, until the party falls or the boss's box
// is open; then stocks the items and opens the result.
class BattleProcessor : public CustomMonoBehaviour {
public:
    // Each group goes through Prepare and Battle to Win or Lose. Win may be followed by Prepare
    // for the next group, while Lose ends the quest.
    enum class ProcessState : int { None = 0, Prepare = 1, Battle = 2, Win = 3, Lose = 4 };
    enum class BattleResult : int { Continue = 0, Finish = 1 };
    struct ProcessResult {
        Dungeon::PartyStatus PartyStatus;
        bool IsWin = false;
        bool IsRestart = false;
    };

    BattleProcessor() = default;
    // Copies only what SetParts supplies; the run's progress starts from the member defaults. It
    // has to be written out because the unique_ptr member rules out a default copy, and each copy
    // gets message conditions of its own.
    BattleProcessor(const BattleProcessor& other)
        : CustomMonoBehaviour(other), _battleCharactersPath(other._battleCharactersPath),
          _soldierAttackWatcher(other._soldierAttackWatcher), _dropItemPoolContainer(other._dropItemPoolContainer) {}

    void SetParts(std::string battleCharactersPath, SoldierAttackWatcher* watcher, DropItemPoolContainer* pool);

    void Initialize(const MasterData::DungeonStageData* stageData, const Dungeon::PartyStatus& partyStatus,
                    DungeonMonsters monsters);
    engine::Task<ProcessResult> StartProcess(engine::CancellationToken token);
    engine::Observable<ProcessState> State() const { return _state.AsObservable(); }
    ProcessState CurrentState() const { return _state.Value(); }

    // Null before the first group is prepared and after the result window has closed. The object
    // is replaced for every group, so the pointer should not be kept across groups.
    BattleCharacters* GetBattleCharacters() const { return _battleCharacters.get(); }
    const std::vector<int>& GetCollectedItemIds() const { return _collectedItemIds; }
    // Stays empty during the battles, as it is filled only when the collected items are saved.
    const std::vector<int>& GetOverflowItemIds() const { return _overflowItemIds; }
    const SoldierMessageConditions& GetSoldierMessageConditions() const { return *_soldierMessageConditions; }
    int RemainingGroups() const { return _monsters.Count(); }

private:
    engine::Task<BattleResult> Process(engine::CancellationToken token);
    engine::Task<> ProcessPrepare(engine::CancellationToken token);
    engine::Task<> ProcessTutorial(engine::CancellationToken token);
    engine::Task<bool> ProcessBattle(engine::CancellationToken token);
    engine::Task<BattleResult> ProcessWin(engine::CancellationToken token);
    engine::Task<BattleResult> ProcessLose(engine::CancellationToken token);
    engine::Task<> ProcessComplete(engine::CancellationToken token);
    engine::Task<> ProcessContinue(engine::CancellationToken token);
    void ProcessSave();
    engine::Task<bool> OpenResultWindow(engine::CancellationToken token);
    void PlayBattleBgm();
    void EnableControl();
    void DisableControl();
    void SetSoldierMessageConditionsOnComplete();
    void SetSoldierMessageConditionsOnLose();
    void DestroyBattleCharacters();
    bool IsAllItemCollected() const;

    std::string _battleCharactersPath;
    engine::Ref<SoldierAttackWatcher> _soldierAttackWatcher;
    engine::Ref<DropItemPoolContainer> _dropItemPoolContainer;
    engine::Ref<BattleCharacters> _battleCharacters;
    // Not owned; the row must outlive the run.
    const MasterData::DungeonStageData* _stageData = nullptr;
    Dungeon::PartyStatus _partyStatus;
    DungeonMonsters _monsters;
    std::vector<int> _collectedItemIds;
    std::vector<int> _overflowItemIds;
    std::vector<IController*> _controllers;
    bool _isFirstBattle = true;
    // Set from the group popped last, and tells ProcessComplete whether to wait for a treasure
    // box.
    bool _lastWasBoss = false;
    std::unique_ptr<SoldierMessageConditions> _soldierMessageConditions = std::make_unique<SoldierMessageConditions>();
    engine::ReactiveProperty<ProcessState> _state{ProcessState::None};
};

} // namespace Korvane::Scripts::Scenes::Dungeon
