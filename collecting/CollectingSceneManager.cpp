/*
 * Runs the quest from the map to the battle and back. The steps are linked by messages: a selected
 * dungeon opens the party window, a decided party starts RunQuest, and the start and end messages
 * swap the map's controls for the battle's. RunQuest is one long coroutine that pays for the
 * party, shows the field, awaits the battle, then gives at most one unlock message, plays
 * tutorials that are due and saves. _questRunning is held meanwhile and turns away a second party.
 * SetParts has to come before OnInitialize.
 */
#include "collecting/CollectingSceneManager.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <string>

#include "collecting/CollectingSaveUtility.h"
#include "collecting/CollectingScene.h"
#include "collecting/PartyMemberMax.h"
#include "collecting/battle/DungeonMonsterSelector.h"
#include "collecting/battle/PartyStatus.h"
#include "collecting/messages/DungeonSelectMessage.h"
#include "collecting/messages/MemberSelectCancelledMessage.h"
#include "collecting/messages/PartyMemberDecidedMessage.h"
#include "collecting/messages/QuestEndMessage.h"
#include "collecting/messages/QuestStartMessage.h"
#include "collecting/party/PartyMemberSelectWindow.h"
#include "collecting/upgrade/PartyMemberUpgradeWindow.h"
#include "data/master/MD.h"
#include "data/master/MasterDataExtensions.h"
#include "data/rules/ItemBonus.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/MessageWindow.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Collecting {

using Common::TutorialPlayer;
using Common::Audio::Bgm;
using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::MessageSystem;
using Main::SceneTabBar;
using MasterData::MD;
using SaveData::Save;
using Kind = TutorialPlayer::TutorialKind;

namespace {

void PlaySe(Se se) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, 1, 1);
}

// Skips an empty reference, so a scene built without the part still runs.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Switches the component's whole object, not just the component.
template <class T>
void SetActive(const engine::Ref<T>& component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

} // namespace

void CollectingSceneManager::RegisterScene() { CollectingScene::Register(); }

void CollectingSceneManager::SetParts(const Parts& parts) {
    _uiPanels = parts.uiPanels;
    _upgradeButton = parts.upgradeButton;
    _player = parts.player;
    _informationWindow = parts.informationWindow;
    _battleField = parts.battleField;
    _battleProcessor = parts.battleProcessor;
    _guardButton = parts.guardButton;
    _autoBattleButton = parts.autoBattleButton;
    _questStartEffect = parts.questStartEffect;
    _rewardButton = parts.rewardButton;
    _levelUpNotice = parts.levelUpNotice;
    _sceneTabBar = parts.sceneTabBar;
}

void CollectingSceneManager::OnInitialize(const std::any&) {
    if (_battleField) {
        _battleField->Initialize();
        _battleField->gameObject()->SetActive(false);
    }
    if (_informationWindow) _informationWindow->Initialize();
    SetActive(_guardButton, false);
    SetActive(_autoBattleButton, false);
    SetActive(_questStartEffect, false);
    SetActive(_levelUpNotice, false);
    BindObservables();
}

void CollectingSceneManager::OnEnter() {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlayBgm(Bgm::Quest, 1, 0.1f, true);
    if (_sceneTabBar) _sceneTabBar->SetCurrentScene(Main::SceneLoader::SceneName::CollectingScene);
    // The bar goes already on entry, so it is not there during the transition; PlayFirstTutorial
    // brings it back once the tutorial has played.
    if (TutorialPlayer::IsNotPlayed(Kind::TapDungeonButton)) SceneTabBar::Hide(false);
}

void CollectingSceneManager::OnEnterTransitionFinished() { PlayTutorials(GetCancellationTokenOnDestroy()).Forget(); }

// The subscriptions capture this and are tied to the manager by AddTo, because they must not
// outlive it. The upgrade button is bound only if SetParts has given one by now.
void CollectingSceneManager::BindObservables() {
    namespace Msg = Messages;
    if (_upgradeButton) {
        _upgradeButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                Store::PartyMemberUpgradeWindow::Create(transform())->Open();
                // Opening the window is enough to clear the notice, whether or not anything is
                // upgraded.
                SetActive(_levelUpNotice, false);
            })
            .AddTo(this);
    }
    // RunQuest publishes this message too when the player restarts, so the party window then opens
    // just as for a fresh choice.
    MessageSystem::Receive<Msg::DungeonSelectMessage>()
        .Subscribe([this](const Msg::DungeonSelectMessage& m) {
            if (_rewardButton) _rewardButton->Hide();
            SetActive(_uiPanels, false);
            Store::PartyMemberSelectWindow::Create(transform()->parent())
                ->Open(MasterData::MasterDataExtensions::ToDungeonData(m.DungeonId));
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::MemberSelectCancelledMessage>()
        .Subscribe([this](const auto&) {
            if (_rewardButton) _rewardButton->ShowIfCan();
            SetActive(_uiPanels, true);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::PartyMemberDecidedMessage>()
        .Subscribe([this](const Msg::PartyMemberDecidedMessage& m) {
            // One quest at a time: a decision while one runs is not a second quest.
            if (_questRunning) return;
            // The quest runs on its own from here; the token ties it to the manager's life.
            StartCollectingProcess(m.DungeonData, m.PartyMembers, m.Cost, GetCancellationTokenOnDestroy()).Forget();
            SetActive(_uiPanels, true);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::QuestStartMessage>()
        .Subscribe([this](const Msg::QuestStartMessage& m) {
            SetActive(_player, false);
            SetActive(_upgradeButton, false);
            SetActive(_guardButton, true);
            // Auto battle is offered for a dungeon cleared before this quest, since the message
            // goes out ahead of the battle: a first attempt has none, a restart after a first win
            // does.
            if (Save::DungeonStages().IsCleared(m.DungeonId) && _autoBattleButton) {
                _autoBattleButton->gameObject()->SetActive(true);
                _autoBattleButton->OnStartBattle(m.DungeonId);
            }
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::QuestEndMessage>()
        .Subscribe([this](const auto&) {
            SetActive(_player, true);
            SetActive(_upgradeButton, true);
            SetActive(_guardButton, false);
            SetActive(_autoBattleButton, false);
        })
        .AddTo(this);
}

// Passes the manager on as a Ref, so that RunQuest can tell whether it is still there when a
// failure has ended the quest.
engine::Task<> CollectingSceneManager::StartCollectingProcess(const MasterData::DungeonData* dungeon,
                                                             std::vector<CollectingPartyMemberData> members,
                                                             Common::Money cost, engine::CancellationToken token) {
    return RunQuest(engine::Ref<CollectingSceneManager>(this), dungeon, std::move(members), cost, std::move(token));
}

engine::Task<> CollectingSceneManager::RunQuest(engine::Ref<CollectingSceneManager> self,
                                                const MasterData::DungeonData* dungeon,
                                                std::vector<CollectingPartyMemberData> members, Common::Money cost,
                                                engine::CancellationToken token) {
    // Leaves before the flag is set, so a null dungeon does not block the next quest.
    if (!self || !dungeon) co_return;
    // Cleared at the normal end and by ReturnToMapAfterFault. Cancellation leaves it set, since
    // the token ends with the manager itself.
    self->_questRunning = true;
    bool failed = false;
    try {
        // Both counts are read before the battle, as the checks afterwards compare against them to
        // see what this quest unlocked.
        const int partyMemberMaxBefore = PartyMemberMax::Get();
        const int challengeModeClearCountBefore = Save::DungeonStages().GetChallengeModeClearedCount();
        MessageSystem::Publish(Messages::QuestStartMessage::Create(dungeon->Id()));
        // The party is paid for before the battle, and nothing later in this method gives the
        // money back, whatever the result.
        self->ApplySaveData(members, cost);
        co_await self->ShowBattleField(token);
        const auto result = co_await self->ProcessBattle(dungeon, members, token);
        co_await self->HideBattleField(token);
        MessageSystem::Publish(Messages::QuestEndMessage::Create());
        if (auto* audio = MarquetAudioManager::Instance()) audio->PlayBgm(Bgm::Quest, 1, 0, true);

        // At most one message per quest, in this order. A tenth clear that also raises the party
        // limit shows just the limit; the auto-collect unlock is then caught after the next quest
        // in that dungeon, because it tests for ten or more clears.
        if (PartyMemberMax::Get() > partyMemberMaxBefore) {
            co_await self->ShowPartyMemberMaxUpMessage(dungeon, token);
        } else if (Save::DungeonStages().GetChallengeModeClearedCount() > challengeModeClearCountBefore) {
            co_await self->ShowBonusUpgradeAddedMessage(dungeon, token);
        } else {
            co_await self->ShowAutoCollectUnlockedMessageIfNeeded(dungeon, token);
        }
        // False leaves the tab bar alone, as the end of this method decides whether it shows.
        co_await self->PlayChallengeModeTutorial(token, false);
        co_await self->PlayBonusUpgradeTutorial(token);
        Main::SaveUtility::SaveIfNeeded(true);
        // Has to be cleared before the restart below: its message leads to a new party decision,
        // which is dropped while the flag is set.
        self->_questRunning = false;
        if (result.IsRestart) {
            SceneTabBar::Hide(true);
            MessageSystem::Publish(Messages::DungeonSelectMessage::Create(dungeon->Id()));
        } else {
            self->ShowLevelUpNoticeIfCan(result.IsWin);
            SceneTabBar::Show();
        }
    } catch (const engine::OperationCanceledException&) {
        // Leaving the scene ends the quest where it is, with no save and no message.
        throw;
    } catch (...) {
        engine::ReportError(std::current_exception(), "quest");
        failed = true;
    }
    // A fault on the way must not leave a dead battle screen behind.
    if (failed && self) self->ReturnToMapAfterFault();
}

// Puts the map back without awaiting Hide: the field is flattened to height 0 and switched off at
// once. If the fault came after the quest's own end message, this one is a second; the handler in
// BindObservables just sets states, so there it changes nothing more.
void CollectingSceneManager::ReturnToMapAfterFault() {
    _questRunning = false;
    if (_battleField) {
        _battleField->transform()->SetLocalScale({1, 0, 1});
        _battleField->gameObject()->SetActive(false);
    }
    MessageSystem::Publish(Messages::QuestEndMessage::Create());
    SetActive(_uiPanels, true);
    SceneTabBar::Show();
}

// Goes through the whole soldier table and counts how often each id is in the party. For ids 1, 1,
// 3 soldier 1 gets 2 more hires, soldier 3 gets 1 and the rest 0. The best team count is only
// raised here, so a smaller party later leaves it as it is.
void CollectingSceneManager::ApplySaveData(const std::vector<CollectingPartyMemberData>& members, Common::Money cost) {
    for (const auto& row : MD::Soldier().GetAllData()) {
        const int id = row.Id();
        const int n = static_cast<int>(std::count_if(members.begin(), members.end(), [id](const auto& m) { return m.Id == id; }));
        if (Save::SoldierStatus().GetMaxTeamCount(id) < n) Save::SoldierStatus().SetMaxTeamCount(id, n);
        Save::SoldierStatus().AddHireCount(id, n);
    }
    Save::Store().SubtractMoney(cost);
    Save::Log().AddSoldierCost(cost.IntValue());
    Save::Log().AddQuestCount(1);
}

engine::Task<Dungeon::BattleProcessor::ProcessResult> CollectingSceneManager::ProcessBattle(
    const MasterData::DungeonData* dungeon, std::vector<CollectingPartyMemberData> members, engine::CancellationToken token) {
    const auto stages = MD::DungeonStage().GetDataByDungeon(dungeon->Id());
    // RunQuest catches this and returns to the map.
    if (stages.empty()) throw engine::KeyNotFoundException("no stage row for dungeon " + std::to_string(dungeon->Id()));
    const MasterData::DungeonStageData* stage = stages.front();
    std::vector<int> ids;
    // Repeated ids stay in, one per hired member.
    for (const auto& member : members) ids.push_back(member.Id);
    Dungeon::BattleProcessor* processor = _battleProcessor.get();
    if (!processor) throw std::logic_error("the collecting scene has no battle processor");
    processor->Initialize(stage, Dungeon::PartyStatus(ids), Dungeon::DungeonMonsterSelector(stage->Id()).Select());
    // Not awaited, so the banner does not hold up the battle.
    if (_questStartEffect) _questStartEffect->Play(token).Forget();
    auto result = co_await processor->StartProcess(token);
    if (_rewardButton) _rewardButton->ShowIfCan();
    co_return result;
}

engine::Task<> CollectingSceneManager::ShowBattleField(engine::CancellationToken token) {
    if (!_battleField) co_return;
    _battleField->gameObject()->SetActive(true);
    co_await _battleField->Show(token);
}

engine::Task<> CollectingSceneManager::HideBattleField(engine::CancellationToken token) {
    if (!_battleField) co_return;
    co_await _battleField->Hide(token);
    // Tested again, since the field may have gone during the await.
    if (_battleField) _battleField->gameObject()->SetActive(false);
}

engine::Task<> CollectingSceneManager::ShowMessage(std::string text, engine::CancellationToken token) {
    co_await UI::MessageWindow::Open(std::move(text), transform(), token);
}

engine::Task<> CollectingSceneManager::ShowPartyMemberMaxUpMessage(const MasterData::DungeonData* dungeon,
                                                                  engine::CancellationToken token) {
    PlaySe(Se::KiraKira2);
    const std::string name = dungeon->Name().Get();
    co_await ShowMessage(StringExtensions::Localized("Collecting/SoldierMaxUp", name, name,
                                                     Common::ItemBonus::GetName(MasterData::Types::ItemBonusCategory::Soldier, 1)),
                         token);
}

// Counts the items whose bonus upgrade is tied to this dungeon; the message comes even when that
// is 0.
engine::Task<> CollectingSceneManager::ShowBonusUpgradeAddedMessage(const MasterData::DungeonData* dungeon,
                                                                   engine::CancellationToken token) {
    PlaySe(Se::KiraKira2);
    int count = 0;
    for (const auto& item : MD::Item().GetAllData()) {
        if (item.BonusUpgradeDungeonId() == dungeon->Id()) ++count;
    }
    co_await ShowMessage(StringExtensions::Localized("Collecting/BonusUpgradeAdded", dungeon->Name().Get(), count), token);
}

// Acts once per dungeon, from the tenth clear on: 9 clears return false, 10 set the flag. The flag
// goes in before the message, so the unlock does not wait for the window to close. True means the
// message was shown.
engine::Task<bool> CollectingSceneManager::ShowAutoCollectUnlockedMessageIfNeeded(const MasterData::DungeonData* dungeon,
                                                                                 engine::CancellationToken token) {
    const int id = dungeon->Id();
    if (Save::DungeonStages().IsAutoCollectUnlocked(id) || Save::DungeonStages().GetClearCount(id) < 10) co_return false;
    Save::DungeonStages().SetAutoCollectUnlocked(id, true);
    PlaySe(Se::KiraKira2);
    const std::string name = dungeon->Name().Get();
    co_await ShowMessage(StringExtensions::Localized("Collecting/AutoCollectUnlocked", name, name), token);
    co_return true;
}

// After a quest that was not won, asks whether the lowest-level soldier's next level is
// affordable. With levels 3, 5 and 8 the price is the one for level 3, and money equal to it is
// enough.
void CollectingSceneManager::ShowLevelUpNoticeIfCan(bool isWin) {
    if (!_levelUpNotice) return;
    if (isWin) {
        _levelUpNotice->SetActive(false);
        return;
    }
    // Stays INT_MAX when the soldier table is empty, which hides the notice just as when every
    // soldier is at the top level.
    int lowest = INT_MAX;
    for (const auto& row : MD::Soldier().GetAllData()) lowest = std::min(lowest, Save::SoldierStatus().GetLevel(row.Id()));
    const int maxLevel = MD::Exp().GetMaxLevel();
    // A transferred save may hold a level outside the table: the nearest level it has.
    if (lowest == INT_MAX || lowest >= maxLevel) {
        _levelUpNotice->SetActive(false);
        return;
    }
    lowest = std::max(lowest, 1);
    // A gap in the level table leaves the notice as it is, and so does too little money on the
    // next line.
    if (!MD::Exp().ContainsData(lowest)) return;
    if (Save::Store().GetMoney().IntValue() >= MD::Exp().GetData(lowest).Next()) _levelUpNotice->SetActive(true);
}

// One after the other, so the second does not touch the tab bar while the first still runs.
engine::Task<> CollectingSceneManager::PlayTutorials(engine::CancellationToken token) {
    co_await PlayFirstTutorial(token);
    co_await PlayChallengeModeTutorial(token, true);
}

engine::Task<> CollectingSceneManager::PlayFirstTutorial(engine::CancellationToken token) {
    if (TutorialPlayer::IsPlayed(Kind::TapDungeonButton)) co_return;
    SceneTabBar::Hide(true);
    co_await TutorialPlayer::PlayIfNeeded(Kind::TapDungeonButton, token);
    SceneTabBar::TutorialControl();
    SceneTabBar::Show();
}

// Needs every dungeon cleared and the tutorial not yet played. onEnterScene says who handles the
// tab bar: this method on entry, RunQuest after a quest.
engine::Task<> CollectingSceneManager::PlayChallengeModeTutorial(engine::CancellationToken token, bool onEnterScene) {
    if (TutorialPlayer::IsPlayed(Kind::ChallengeMode) || !CollectingSaveUtility::IsChallengeModeUnlocked()) co_return;
    if (onEnterScene) SceneTabBar::Hide(true);
    co_await TutorialPlayer::PlayIfNeeded(Kind::ChallengeMode, token);
    if (onEnterScene) SceneTabBar::Show();
}

// Also wants at least one challenge-mode clear. RunQuest calls it after the challenge tutorial,
// while PlayTutorials leaves it out, so it comes at the end of a quest and not on entry.
engine::Task<> CollectingSceneManager::PlayBonusUpgradeTutorial(engine::CancellationToken token) {
    if (TutorialPlayer::IsPlayed(Kind::BonusUpgrade) || !CollectingSaveUtility::IsChallengeModeUnlocked() ||
        Save::DungeonStages().GetChallengeModeClearedCount() <= 0)
        co_return;
    co_await TutorialPlayer::PlayIfNeeded(Kind::BonusUpgrade, token);
}

} // namespace Korvane::Scripts::Scenes::Collecting
