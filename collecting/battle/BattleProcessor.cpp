/*
 * Plays a quest as one coroutine: StartProcess repeats Process, one monster group a pass, until a
 * pass reports Finish. Each pass rebuilds the battle characters, polls every frame for a fallen
 * side, then settles the win or the loss. The party's condition and the collected item ids are
 * kept in members, because the characters holding them are destroyed before the next group. Saving
 * and the result window follow once the loop is over. SetParts and Initialize must come before
 * StartProcess, which reads the stage data and the asset path.
 */
#include "collecting/battle/BattleProcessor.h"

#include "collecting/battle/BattleFeedback.h"
#include "collecting/messages/AttackDeactivateMessage.h"
#include "collecting/messages/BattleEndMessage.h"
#include "collecting/messages/DungeonBattleStartMessage.h"
#include "collecting/result/CollectingResultWindow.h"
#include "data/master/MasterDataExtensions.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Common::Audio::Bgm;
using Common::Audio::Se;
using Main::MessageSystem;
using MasterData::Types::SpawnCategory;
using SaveData::Save;
namespace Msg = Collecting::Messages;

void BattleProcessor::SetParts(std::string battleCharactersPath, SoldierAttackWatcher* watcher, DropItemPoolContainer* pool) {
    _battleCharactersPath = std::move(battleCharactersPath);
    _soldierAttackWatcher = watcher;
    _dropItemPoolContainer = pool;
}

// Resets the per-quest lists and flags so that the same component can run another quest. The ids
// of the starting soldiers are noted here, before a fight can fell one, while the survivors are
// noted in SetSoldierMessageConditionsOnComplete.
void BattleProcessor::Initialize(const MasterData::DungeonStageData* stageData, const Dungeon::PartyStatus& partyStatus,
                                 DungeonMonsters monsters) {
    _stageData = stageData;
    _partyStatus = partyStatus;
    _monsters = std::move(monsters);
    _isFirstBattle = true;
    _collectedItemIds.clear();
    _overflowItemIds.clear();
    if (_soldierAttackWatcher) _soldierAttackWatcher->Initialize();
    _soldierMessageConditions->Initialize();
    std::vector<int> ids;
    for (const auto& parameter : _partyStatus.GetParameters()) ids.push_back(parameter.SoldierId());
    _soldierMessageConditions->SetFirstSoldierIds(ids);
}

// The state left by the last pass, Win or Lose, decides both the result window's content and
// IsWin, so nothing after the loop may change it. On a loss the returned party status is the one
// from the last group won, or the starting one, since only ProcessWin refreshes it.
engine::Task<BattleProcessor::ProcessResult> BattleProcessor::StartProcess(engine::CancellationToken token) {
    while (co_await Process(token) != BattleResult::Finish) {
    }
    co_await engine::Delay(0.5, token);
    MessageSystem::Publish(Msg::BattleEndMessage::Create());
    // Must run before OpenResultWindow, because it fills the overflow list that the window shows.
    ProcessSave();
    {
        using MasterData::Types::AchievementCategory;
        // Started after ProcessSave, so the item counts of this quest are already entered. The
        // checks are not awaited, and the result window opens without waiting for them.
        for (const AchievementCategory category :
             {AchievementCategory::QuestCount, AchievementCategory::MonsterDefeat, AchievementCategory::DungeonClear,
              AchievementCategory::DungeonItemAll, AchievementCategory::ItemGetCount, AchievementCategory::SoldierCount,
              AchievementCategory::SameSoldier9, AchievementCategory::ChallengeModeClear})
            Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(category).Forget();
    }
    const bool restart = co_await OpenResultWindow(token);
    // The last battle stays in the scene until the window has given its answer.
    DestroyBattleCharacters();
    co_return ProcessResult{_partyStatus, _state.Value() == ProcessState::Win, restart};
}

engine::Task<BattleProcessor::BattleResult> BattleProcessor::Process(engine::CancellationToken token) {
    if (_isFirstBattle) {
        BattleFeedback::PlayBgm(Bgm::JingleBattleStart, 1.0f, 0.0f, false);
        // The timer runs beside the preparation instead of holding it up: the jingle gets two
        // seconds, then the looping track replaces it.
        engine::Timer(2.0).Subscribe([this](int64_t) { PlayBattleBgm(); }).AddTo(this);
    } else {
        // Runs before ProcessPrepare pops the group, so the count still includes the one about to
        // be fought. In a quest of three groups the second battle sees 2 and gets Battle1, the
        // third sees 1 and gets Battle2.
        PlayBattleBgm();
    }
    co_await ProcessPrepare(token);
    EnableControl();
    const bool won = co_await ProcessBattle(token);
    // The outcome is fixed from here on. Damage goes off before the waits in ProcessWin and
    // ProcessLose, which can last as long as the player takes to gather the drops.
    _battleCharacters->DisableDamage();
    MessageSystem::Publish(Msg::AttackDeactivateMessage::Create());
    const BattleResult result = won ? co_await ProcessWin(token) : co_await ProcessLose(token);
    // Read only after the win or loss step, which has waited for the drops to be collected, and
    // before the next ProcessPrepare destroys the object that holds the list.
    const auto ids = _battleCharacters->GetCollectedItemIds();
    _collectedItemIds.insert(_collectedItemIds.end(), ids.begin(), ids.end());
    co_return result;
}

void BattleProcessor::PlayBattleBgm() {
    if (_monsters.Count() >= 2) BattleFeedback::PlayBgm(Bgm::Battle1, 1.0f, 0.0f, true);
    else BattleFeedback::PlayBgm(Bgm::Battle2, 1.0f, 0.1f, true);
}

void BattleProcessor::DestroyBattleCharacters() {
    // Clearing the reference as well makes a second call harmless, as happens when a new quest
    // prepares its first group after the last one's cleanup.
    if (_battleCharacters) engine::GameObject::Destroy(_battleCharacters->gameObject());
    _battleCharacters = nullptr;
}

engine::Task<> BattleProcessor::ProcessPrepare(engine::CancellationToken token) {
    _state.SetValue(ProcessState::Prepare);
    DestroyBattleCharacters();
    // From here _monsters counts only the groups still to come, which is why zero means "this is
    // the last one" in ProcessTutorial and ProcessWin.
    const MonsterGroupParameters group = _monsters.PopNext();
    // Only the first monster of the group is looked at. An empty group counts as no boss and is
    // announced with id 0.
    _lastWasBoss = group.Count() > 0 && group.GetParameter(0).SpawnCategory == SpawnCategory::Boss;
    MessageSystem::Publish(Msg::DungeonBattleStartMessage::Create(group.Count() > 0 ? group.GetParameter(0).Id : 0, !_isFirstBattle));
    if (!_isFirstBattle) co_await engine::Delay(0.25, token);
    const auto* prefab = Utility::AddressableManager::LoadPrefab<BattleCharacters>(_battleCharactersPath);
    _battleCharacters = engine::GameObject::Instantiate(*prefab, transform(), false);
    const bool challenge = Save::DungeonStages().IsChallengeMode(_stageData->DungeonId());
    // _partyStatus carries the hit points over from the previous group, as ProcessWin stored them.
    _battleCharacters->Initialize(_partyStatus, group, _isFirstBattle, challenge);
    co_await engine::NextFrame(token);
    if (_dropItemPoolContainer) MessageSystem::Publish(DropItemPoolAssignMessage(_dropItemPoolContainer->Pool()));
    // Gathered anew for each group, since the controllers belong to the instance just created.
    // EnableControl runs only after this method has returned.
    _controllers = _battleCharacters->gameObject()->GetComponentsInChildren<IController>(true);
    co_await ProcessTutorial(token);
    // Cleared last, because the delay, the characters' setup and the tutorial choice above all
    // still need to know whether this is the first battle.
    _isFirstBattle = false;
}

engine::Task<> BattleProcessor::ProcessTutorial(engine::CancellationToken token) {
    using Common::TutorialPlayer;
    // A finished tutorial skips the pause as well. Otherwise the first battle plays BattleStart
    // and the last group BossStart, while a group in between pauses and resumes at once. A quest
    // with a single group takes the first branch and gets BattleStart only.
    if (Main::SaveUtility::TutorialFinished()) co_return;
    MessageSystem::Publish(Store::OnPauseMessage{});
    if (_isFirstBattle) {
        co_await engine::Delay(2.0, token);
        co_await TutorialPlayer::PlayIfNeeded(TutorialPlayer::TutorialKind::BattleStart, token);
    } else if (_monsters.Count() == 0) {
        co_await engine::Delay(1.0, token);
        co_await TutorialPlayer::PlayIfNeeded(TutorialPlayer::TutorialKind::BossStart, token);
    }
    MessageSystem::Publish(Store::OnResumeMessage{});
}

engine::Task<bool> BattleProcessor::ProcessBattle(engine::CancellationToken token) {
    _state.SetValue(ProcessState::Battle);
    while (true) {
        // Both sides down in one frame counts as a win.
        if (_battleCharacters->IsMonsterGroupAllDead()) co_return true;
        if (_battleCharacters->IsPartyAllDead()) co_return false;
        co_await engine::NextFrame(token);
    }
}

engine::Task<BattleProcessor::BattleResult> BattleProcessor::ProcessWin(engine::CancellationToken token) {
    Save::Log().AddMonsterDefeatCount(1);
    // Win is set for each beaten group, not just for the quest, so observers must not take it as
    // the end. With groups left, the next ProcessPrepare sets Prepare again.
    _state.SetValue(ProcessState::Win);
    // Taken before the characters are destroyed. The next group starts from this status, and the
    // list of survivors is drawn from it.
    _partyStatus = _battleCharacters->GetBattleParty()->CreateCurrentStatus();
    if (_monsters.Count() == 0) {
        Save::Log().AddBossDefeatCount(1);
        co_await ProcessComplete(token);
        co_return BattleResult::Finish;
    }
    co_await ProcessContinue(token);
    co_return BattleResult::Continue;
}

bool BattleProcessor::IsAllItemCollected() const { return _battleCharacters->IsAllItemCollected(); }

engine::Task<> BattleProcessor::ProcessContinue(engine::CancellationToken token) {
    co_await engine::Delay(0.5, token);
    BattleFeedback::PlaySe(Se::StartAttack, 0.6f);
    // The walk is finished first, then the wait for leftover drops holds the next group back until
    // none remains.
    co_await _battleCharacters->MoveToNext(token);
    co_await engine::WaitUntil([this] { return IsAllItemCollected(); }, token);
}

engine::Task<> BattleProcessor::ProcessComplete(engine::CancellationToken token) {
    // Only a boss leaves a box; a last group without one must not wait for it.
    if (_lastWasBoss) co_await engine::WaitUntil([this] { return _battleCharacters->IsTreasureBoxOpened(); }, token);
    co_await engine::WaitUntil([this] { return IsAllItemCollected(); }, token);
    // Controls stay on until the box is open and the drops are gathered, as both waits above
    // depend on play going on.
    DisableControl();
    SetSoldierMessageConditionsOnComplete();
    BattleFeedback::PlayBgm(Bgm::JingleBattleWin, 0.6f, 0.0f, false);
    Save::DungeonStages().SetCleared(_stageData->Id(), true);
    Save::DungeonStages().AddClearCount(_stageData->Id(), 1);
    if (Save::DungeonStages().IsChallengeMode(_stageData->DungeonId())) {
        // Clearing is recorded per stage, but challenge mode per dungeon, hence the different id.
        Save::DungeonStages().SetChallengeModeCleared(_stageData->DungeonId(), true);
    }
}

engine::Task<BattleProcessor::BattleResult> BattleProcessor::ProcessLose(engine::CancellationToken token) {
    // Set before the state changes, so an observer of Lose already finds QuestFailure among the
    // conditions.
    SetSoldierMessageConditionsOnLose();
    _state.SetValue(ProcessState::Lose);
    co_await engine::WaitUntil([this] { return IsAllItemCollected(); }, token);
    BattleFeedback::PlayBgm(Bgm::JingleBattleLose, 0.6f, 0.0f, false);
    DisableControl();
    co_return BattleResult::Finish;
}

void BattleProcessor::ProcessSave() {
    auto& items = Save::Items();
    for (int id : _collectedItemIds) {
        // The stock stops at 999 and the surplus goes to the overflow list. With 998 in stock and
        // two of the same item collected, the first makes 999 and the second overflows, yet both
        // raise the get count.
        if (items.GetStock(id) < 999) items.AddStock(id, 1);
        else _overflowItemIds.push_back(id);
        items.AddGetCount(id, 1);
        items.SetUpdatedDate(id);
    }
    using MasterData::Types::RewardBonusCategory;
    // Both bonuses are switched off after every quest, won or lost.
    Save::RewardBonuses().SetEnabled(RewardBonusCategory::FirstAttack, false);
    Save::RewardBonuses().SetEnabled(RewardBonusCategory::RareDrop, false);
}

engine::Task<bool> BattleProcessor::OpenResultWindow(engine::CancellationToken token) {
    using MasterData::MasterDataExtensions;
    std::vector<const MasterData::ItemData*> items, overflow;
    for (int id : _collectedItemIds) items.push_back(&MasterDataExtensions::ToItemData(id));
    for (int id : _overflowItemIds) overflow.push_back(&MasterDataExtensions::ToItemData(id));
    auto* window = _02_Collecting::Result::CollectingResultWindow::Create(transform());
    (void)token;
    // The soldier id falls back to 0 when no watcher was set.
    co_return co_await window->Open(std::move(items), std::move(overflow), _stageData, _partyStatus,
                                    *_soldierMessageConditions,
                                    _soldierAttackWatcher ? _soldierAttackWatcher->GetLastAttackedSoldierId() : 0,
                                    _state.Value() == ProcessState::Win);
}

void BattleProcessor::EnableControl() {
    for (auto* controller : _controllers) controller->Enable();
}

void BattleProcessor::DisableControl() {
    for (auto* controller : _controllers) controller->Disable();
}

void BattleProcessor::SetSoldierMessageConditionsOnComplete() {
    std::vector<int> alive;
    for (const auto& parameter : _partyStatus.GetParameters()) {
        // Soldiers at zero hit points are left out, so the finishing list can be shorter than the
        // one given in Initialize.
        if (_partyStatus.GetHitPoint(parameter.MemberNo).Value() > 0) alive.push_back(parameter.SoldierId());
    }
    _soldierMessageConditions->SetFinishSoldierIds(alive);
    _soldierMessageConditions->CalculateSoldierConditions();
    _soldierMessageConditions->Add(SoldierMessageConditions::Condition::QuestSuccess);
}

void BattleProcessor::SetSoldierMessageConditionsOnLose() {
    _soldierMessageConditions->CalculateSoldierConditions();
    _soldierMessageConditions->Add(SoldierMessageConditions::Condition::QuestFailure);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
