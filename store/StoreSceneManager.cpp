/*
 * Runs the store scene from entry to exit and turns sales, taps and fever events into dialogs,
 * tutorials, music and rank-ups. OnInitialize subscribes to messages and buttons, so both
 * Set...Parts calls must come before it; once the entry transition ends, Process walks through the
 * opening steps in order. Long steps are coroutines that outlive a single frame, and they share a
 * few flags that keep a story, a rank-up or a bonus announcement from being started twice or
 * talked over. OnExit collects what was sold and starts the background sale, which is finished on
 * the next normal entry or when the application resumes.
 */
#include "store/StoreSceneManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/master/MD.h"
#include "data/master/types/AchievementCategory.h"
#include "data/rules/ItemBonus.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/rx/Timers.h"
#include "engine/ui/RichText.h"
#include "foundation/FadeScreen.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/effects/TouchIndicator.h"
#include "foundation/platform/PlatformUtility.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "services/notifications/MarquetNotificationSender.h"
#include "services/review/DeveloperAppPageOpener.h"
#include "services/review/ReviewRequesterManager.h"
#include "store/CustomerSpawnRequestMessage.h"
#include "store/FeverEndMessage.h"
#include "store/FeverStartMessage.h"
#include "store/ItemBonusActivateMessage.h"
#include "store/ItemBonusActivator.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"
#include "story/EventScreen.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::TutorialPlayer;
using Common::Audio::Bgm;
using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::MessageSystem;
using Main::SceneTabBar;
using MasterData::Types::AchievementCategory;
using SaveData::Save;
using Kind = Common::TutorialPlayer::TutorialKind;
using Dialog = UI::MessageWindow;

// Does nothing when there is no audio manager, so callers need no check of their own.
void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

// Switches at once unless a fade is given; of the callers here only OnEnter passes one.
void PlayBgm(Bgm bgm, float fade = 0) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlayBgm(bgm, 1, fade, true);
}

// The task is detached: callers go on without waiting, and one notification does not hold up the
// next.
void NotifyAchievements(AchievementCategory category) {
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(category).Forget();
}

void VibrateIfOn(Utility::PlatformUtility::PlatformUtility::Vibration strength) {
    if (Save::Config().GetVibration()) Utility::PlatformUtility::PlatformUtility::Vibrate(strength);
}

std::string L(std::string_view key) { return StringExtensions::Localized(std::string(key)); }

// The message is a localization key and is looked up here, while the two button labels must arrive
// already localized. Passing a finished text as the message would send it through the lookup.
engine::Task<Dialog::Result> Ask(std::string_view message, std::string action, std::string cancel,
                                 engine::CancellationToken cancellation) {
    return Dialog::Open(L(message), std::move(action), std::move(cancel), nullptr, std::move(cancellation));
}

// Unlike Ask, this takes the finished text, because several callers fill in names and amounts
// before showing it.
engine::Task<Dialog::Result> Tell(std::string message, engine::CancellationToken cancellation) {
    return Dialog::Open(std::move(message), nullptr, std::move(cancellation));
}

// The first row of the rank after `rank`, in table order; null when the table has none.
const MasterData::StoreRankData* NextRankRow(Common::StoreRank rank) {
    // For rank 3 the scan looks for a row of rank 4. A gap in the table therefore gives null
    // instead of jumping to a higher rank.
    for (const auto& row : MasterData::MD::StoreRank().GetAllData()) {
        if (row.Rank().IntValue() == rank.IntValue() + 1) return &row;
    }
    return nullptr;
}

// A transferred save may hold any rank: the nearest of the table's.
Common::StoreRank CurrentRank() {
    // Only the value returned is clamped; the save keeps its own number until a rank-up writes a
    // new one.
    return Common::StoreRank(std::clamp(Save::Store().GetRank().IntValue(), Common::StoreRank::MinValue,
                                        Common::StoreRank::MaxValue));
}

// Gives the bonus name, " +" and the value. The multiplier is the same for both states, so the two
// texts of an upgrade message differ only by what the upgrade itself adds.
std::string BonusText(const MasterData::ItemData& item, bool isUpgraded) {
    return Common::ItemBonus::GetName(item.BonusCategory()) + " +" +
           std::to_string(item.GetMultipliedBonusValue(Main::SaveUtility::GetItemBonusMultiplier(), isUpgraded));
}

// An exception_ptr can only be examined by throwing it again, hence the inner try. The pointer
// must not be null, as rethrowing a null one is undefined; both callers test it first.
bool IsCancel(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// Must run before OnInitialize, which subscribes to the buttons only if they are set by then and
// hides the rank-up effect. Each part may be null: its uses are guarded, and the feature behind it
// is simply left out.
void StoreSceneManager::SetStoreParts(FeverButton* feverButton, RankUpButton* rankUpButton,
                                      RankUpEffect* rankUpEffect, engine::GameObject* rewardButton) {
    _feverButton = feverButton;
    _rankUpButton = rankUpButton;
    _rankUpEffect = rankUpEffect;
    _rewardButton = rewardButton;
}

// Also needed before OnInitialize: the adviser's window is watched from there, and a later call
// would leave that subscription out.
void StoreSceneManager::SetSceneParts(StoreAdviser* storeAdviser, LetterPostButton* postButton,
                                      Main::SceneTabBar* sceneTabBar, ItemTableManager* itemTableManager) {
    _storeAdviser = storeAdviser;
    _postButton = postButton;
    _sceneTabBar = sceneTabBar;
    _itemTableManager = itemTableManager;
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty or
// different parameter leaves _isFirstGame as it was.
void StoreSceneManager::OnInitialize(const std::any& initializeParameter) {
    if (const auto* parameter = std::any_cast<InitializeParameter>(&initializeParameter))
        _isFirstGame = parameter->IsFirstGame;

    // 1. Every sale, whatever its situation.
    MessageSystem::Receive<SalesMessage>()
        .Subscribe([this](const SalesMessage&) { SaleReaction(this, GetCancellationTokenOnDestroy()).Forget(); })
        .AddTo(this);
    // 2, 3. The fever's music; a story holding the screen keeps its own at the end.
    MessageSystem::Receive<FeverStartMessage>().Subscribe([](const FeverStartMessage&) { PlayBgm(Bgm::Fever); }).AddTo(this);
    MessageSystem::Receive<FeverEndMessage>()
        .Where([this](const FeverEndMessage&) { return _canShowBackgroundSaleResult; })
        .Subscribe([](const FeverEndMessage&) { PlayBgm(Bgm::Store); })
        .AddTo(this);
    // 4. Bonuses earned while the adviser's menu was open are announced when it closes.
    if (_storeAdviser) {
        // Skip(1) drops the first value delivered, so a window that starts out closed does not
        // count as one that has just been closed.
        _storeAdviser->IsWindowOpenAsObservable()
            .Skip(1)
            .Where([](bool open) { return !open; })
            .Subscribe([this](bool) { ActivatedBonusesIfCan(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
    // 5, 6. The two buttons.
    if (_rankUpButton && _rankUpButton->button()) {
        _rankUpButton->button()->OnClickAsObservable()
            .Subscribe([this](engine::Unit) { DoRankUp(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
    if (_feverButton && _feverButton->feverButton()) {
        _feverButton->feverButton()->OnClickAsObservable()
            .Subscribe([this](engine::Unit) { StartFeverIfCan(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
    // 7. A running fever counts down on the store's own game time only.
    engine::EveryUpdate()
        .Where([](int64_t) { return StoreSaveUtility::IsFever(); })
        .Subscribe([this](int64_t) { ProgressFeverTime(engine::Time::deltaTime()); })
        .AddTo(this);
    // 8. The waiting tutorial starts as soon as an item lies on table 1.
    if (TutorialPlayer::IsNotPlayed(Kind::WaitSellingItem)) {
        // The subscription stays after the tutorial has played. That does no harm, since
        // TutorialRoutine checks its conditions afresh on each call and returns when no step is
        // due.
        Save::StoreTables()
            .ItemIdAsObservable(1)
            .Where([](int32_t itemId) { return itemId > 0; })
            .Subscribe([this](int32_t) { PlayTutorialIfNeeded(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
    // 9. The quest tab's tutorial waits for item 1's third sale.
    if (TutorialPlayer::IsNotPlayed(Kind::TapQuestTab)) {
        // Every sale asks again, and the count itself is tested in TutorialRoutine. As that test
        // is "3 or more", the step still comes if the third sale passed while another step was
        // due.
        MessageSystem::Receive<SalesMessage>()
            .Subscribe([this](const SalesMessage&) { PlayTutorialIfNeeded(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
    // 10.
    if (_rankUpEffect) _rankUpEffect->gameObject()->SetActive(false);
}

// A first game gets no music here because FirstGameRoutine starts the story's own, and the tab bar
// is hidden before the story begins. Otherwise the music follows the fever state, so coming back
// during a fever resumes its track.
void StoreSceneManager::OnEnter() {
    if (_isFirstGame) {
        SceneTabBar::Hide(false);
        if (_sceneTabBar) _sceneTabBar->SetCurrentScene(Main::SceneLoader::SceneName::StoreScene);
        return;
    }
    PlayBgm(StoreSaveUtility::IsFever() ? Bgm::Fever : Bgm::Store, EnterMusicFade);
    if (_sceneTabBar) _sceneTabBar->SetCurrentScene(Main::SceneLoader::SceneName::StoreScene);
}

// The opening steps show dialogs, so they start only after the transition is over.
void StoreSceneManager::OnEnterTransitionFinished() { Process(GetCancellationTokenOnDestroy()).Forget(); }

// Money, popularity and energy still waiting in the sales holder are collected first, and only
// then does selling pass to the background.
void StoreSceneManager::OnExit() {
    const auto& holder = Save::SalesHolder();
    StoreSaveUtility::CollectSales(holder.GetCollectableMoneyAmount());
    StoreSaveUtility::CollectPopularity(Save::SalesHolder().GetCollectablePopularityAmount());
    StoreSaveUtility::CollectEnergy(Save::SalesHolder().GetCollectableEnergyAmount(), false);
    StoreSaveUtility::StartBackgroundSale();
}

// Only the return to the foreground is handled. The result dialog may still be held back by
// CanShowBackgroundSaleResult, but the sale is finished either way.
void StoreSceneManager::OnApplicationPause(bool paused) {
    if (!paused) FinishBackgroundSale(GetCancellationTokenOnDestroy()).Forget();
}

// Takes seconds. The subscription in OnInitialize calls it only while a fever is running.
void StoreSceneManager::ProgressFeverTime(float dt) {
    Save::Store().ProgressFeverTime(engine::TimeSpan::FromSeconds(dt));
}

// Answers whether a dialog may come up now: no story or rank-up holds the screen, and neither the
// adviser's window nor the letter window is open. BonusRoutine uses the same gate, so a change
// here affects bonus announcements too.
bool StoreSceneManager::CanShowBackgroundSaleResult() const {
    return _canShowBackgroundSaleResult && !(_storeAdviser && _storeAdviser->IsWindowOpen()) &&
           !(_postButton && _postButton->IsWindowOpened());
}

// Static with a Ref instead of a plain member, because the manager may be destroyed while the
// coroutine is suspended. The Ref then tests false, so self has to be checked again after a
// co_await before it is used. The other routines here follow the same pattern.
engine::Task<> StoreSceneManager::SaleReaction(engine::Ref<StoreSceneManager> self,
                                               engine::CancellationToken cancellation) {
    PlaySe(Se::CustomerPay, 1);
    VibrateIfOn(Utility::PlatformUtility::PlatformUtility::Vibration::Low);
    co_await self->ActivatedBonusesIfCan(cancellation);
    if (!self) co_return;
    // A sale can complete the conditions for the next rank. This runs after the bonus dialogs have
    // closed, so the button does not change underneath them.
    self->UpdateRankUpButton();
    NotifyAchievements(AchievementCategory::TotalSales);
    NotifyAchievements(AchievementCategory::CategorySellCount);
    NotifyAchievements(AchievementCategory::BonusCharacterSellCount);
    NotifyAchievements(AchievementCategory::ItemSellCount);
}

// Not a coroutine itself: it only turns this into a Ref, so that the routine holds a reference it
// can test and not a bare pointer. The other short forwarding methods do the same.
engine::Task<> StoreSceneManager::Process(engine::CancellationToken cancellation) {
    return ProcessRoutine(this, std::move(cancellation));
}

// The order matters to the player: a due tutorial first, then the notification question once the
// tutorial is finished, then the background sale. Each step waits for the one before, so their
// dialogs do not pile up.
engine::Task<> StoreSceneManager::ProcessRoutine(engine::Ref<StoreSceneManager> self,
                                                 engine::CancellationToken cancellation) {
    co_await engine::NextFrame(cancellation);
    if (!self) co_return;
    // A first game replaces the whole sequence below; FirstGameRoutine has its own order.
    if (self->_isFirstGame) {
        co_await self->FirstGameProcess(cancellation);
        co_return;
    }
    co_await self->PlayTutorialIfNeeded(cancellation);
    if (!self) co_return;
    if (!Save::Log().GetNotificationRequested() && Main::SaveUtility::TutorialFinished())
        co_await self->ConfirmNotificationSetting(cancellation);
    if (!self) co_return;
    const bool shown = co_await self->FinishBackgroundSale(cancellation);
    if (!self) co_return;
    // The recommendation is made only on an entry without background earnings, so the player does
    // not get both. Earnings count as shown even when their dialog was held back.
    if (!shown) co_await self->RecommendOtherAppsIfNeeded(cancellation);
    if (!self) co_return;
    self->UpdateRankUpButton();
    NotifyAchievements(AchievementCategory::StoreRank);
}

engine::Task<> StoreSceneManager::FirstGameProcess(engine::CancellationToken cancellation) {
    return FirstGameRoutine(this, std::move(cancellation));
}

// The pause published here lasts through the story, the questions and the first tutorial step. The
// tab bar also stays hidden, so the player cannot leave the scene halfway.
engine::Task<> StoreSceneManager::FirstGameRoutine(engine::Ref<StoreSceneManager> self,
                                                   engine::CancellationToken cancellation) {
    PlayBgm(Bgm::Story);
    MessageSystem::Publish(OnPauseMessage{});
    SceneTabBar::Hide(false);
    co_await Common::Event::EventScreen::PlayAsync("story_1", cancellation);
    if (!self) co_return;
    const bool playTutorial = co_await self->ConfirmTutorial(cancellation);
    if (!self) co_return;
    PlayBgm(Bgm::Store);
    co_await engine::NextFrame(cancellation);
    if (!self) co_return;
    co_await self->PlayTutorialIfNeeded(cancellation);
    if (!self) co_return;
    // Someone who takes the tutorial is asked about notifications on a later entry, when
    // ProcessRoutine finds the tutorial finished. Without a tutorial there is no such moment to
    // wait for, so the question comes now.
    if (!playTutorial) co_await self->ConfirmNotificationSetting(cancellation);
    if (!self) co_return;
    SceneTabBar::Show();
    MessageSystem::Publish(OnResumeMessage{});
    NotifyAchievements(AchievementCategory::NewGamePlusCount);
}

// Returns true if the player wants the tutorial. A new game plus gets false without being asked.
// The method touches no member, so it needs no Ref.
engine::Task<bool> StoreSceneManager::ConfirmTutorial(engine::CancellationToken cancellation) {
    if (Main::SaveUtility::IsNewGamePlus()) co_return false;
    while (true) {
        const auto answer = co_await Ask("Tutorial/Confirm", L("Tutorial/Action"), L("Tutorial/Cancel"), cancellation);
        if (answer == Dialog::Result::Action) co_return true;
        const auto skip = co_await Ask("Tutorial/SkipConfirm", Common::SystemText::OK(), Common::SystemText::Cancel(),
                                       cancellation);
        // Cancel on the second question leads back to the first one. Any other result, not just
        // the action button, confirms the skip.
        if (skip != Dialog::Result::Cancel) break;
    }
    co_await Tell(L("Tutorial/Help"), cancellation);
    TutorialPlayer::DisableTutorials();
    SceneTabBar::TutorialControl();
    co_return false;
}

engine::Task<> StoreSceneManager::PlayTutorialIfNeeded(engine::CancellationToken cancellation) {
    return TutorialRoutine(this, std::move(cancellation));
}

// Plays at most one step per call: the first unplayed one whose condition holds. With item 1 sold
// twice, for example, the quest tab step is passed over and the later ones are tested. Entries,
// sales and items laid on table 1 call it again, which moves the tutorial forward.
engine::Task<> StoreSceneManager::TutorialRoutine(engine::Ref<StoreSceneManager> self,
                                                  engine::CancellationToken cancellation) {
    if (Main::SaveUtility::TutorialFinished()) co_return;
    if (TutorialPlayer::IsNotPlayed(Kind::SelectSellingItem)) {
        co_await TutorialPlayer::Play(Kind::SelectSellingItem, cancellation);
        // Points at table 1 because laying an item there is what triggers the next step through
        // the subscription in OnInitialize.
        if (self && self->_itemTableManager) Common::TouchIndicator::Show(self->_itemTableManager->GetTablePoint(1));
        co_return;
    }
    if (TutorialPlayer::IsNotPlayed(Kind::WaitSellingItem) && !Save::StoreTables().GetSellingTableIds().empty()) {
        MessageSystem::Publish(OnPauseMessage{});
        co_await TutorialPlayer::Play(Kind::WaitSellingItem, cancellation);
        MessageSystem::Publish(OnResumeMessage{});
        // Requested after the resume, so that the store is running again when the customer is
        // asked for.
        MessageSystem::Publish(CustomerSpawnRequestMessage{});
        co_return;
    }
    if (TutorialPlayer::IsNotPlayed(Kind::TapQuestTab) && Save::Items().GetSoldCount(1) >= 3) {
        co_await TutorialPlayer::Play(Kind::TapQuestTab, cancellation);
        // The page asks for a tab of the bar: without it a first game could go no further.
        ShowTabsAfterTutorial();
        co_return;
    }
    if (TutorialPlayer::IsNotPlayed(Kind::TapTownTab) && Save::Log().GetQuestCount() >= 1) {
        SceneTabBar::Hide(true);
        co_await TutorialPlayer::Play(Kind::TapTownTab, cancellation);
        ShowTabsAfterTutorial();
        co_return;
    }
    // The Making step is not played by this routine; it is only read here as the sign that the
    // player has got that far.
    if (TutorialPlayer::IsNotPlayed(Kind::TutorialFinish) && TutorialPlayer::IsPlayed(Kind::Making)) {
        SceneTabBar::Hide(true);
        co_await TutorialPlayer::Play(Kind::TutorialFinish, cancellation);
        TutorialPlayer::DisableTutorials();
        SceneTabBar::TutorialControl();
        SceneTabBar::Show();
    }
}

void StoreSceneManager::ShowTabsAfterTutorial() {
    SceneTabBar::TutorialControl();
    SceneTabBar::Show();
}

engine::Task<> StoreSceneManager::ConfirmNotificationSetting(engine::CancellationToken cancellation) {
    return NotificationRoutine(this, std::move(cancellation));
}

// Keeps the store paused and the tab bar hidden for the whole exchange, and restores both at the
// end.
engine::Task<> StoreSceneManager::NotificationRoutine(engine::Ref<StoreSceneManager> self,
                                                      engine::CancellationToken cancellation) {
    if (Save::Log().GetNotificationRequested()) co_return;
    MessageSystem::Publish(OnPauseMessage{});
    SceneTabBar::Hide(true);
    const auto answer = co_await Ask("Notification/Request", L("Notification/On"), Common::SystemText::Cancel(),
                                     cancellation);
    if (!self) co_return;
    if (answer == Dialog::Result::Action) {
        // The system's answer does not matter here: a refused or failed request ends quietly.
        std::exception_ptr failure;
        try {
            co_await Marquet::MarquetNotificationSender::RequestAuthorization(*self);
        } catch (...) {
            failure = std::current_exception();
        }
        // Only a cancellation travels on, which ends the routine before the setting is switched
        // on. Any other failure falls through to the lines below.
        if (failure && IsCancel(failure)) std::rethrow_exception(failure);
        if (!self) co_return;
        Save::Config().SetNotification(true);
    }
    co_await Tell(L("Notification/Finish"), cancellation);
    if (!self) co_return;
    // Set whichever way the player answered, but only after the closing message. A flow cancelled
    // before this point asks again on a later entry.
    Save::Log().SetNotificationRequested(true);
    SceneTabBar::Show();
    MessageSystem::Publish(OnResumeMessage{});
}

// The background sale is ended as soon as this is called, not when the returned task is awaited.
engine::Task<bool> StoreSceneManager::FinishBackgroundSale(engine::CancellationToken cancellation) {
    return ShowBackgroundSaleResult(StoreSaveUtility::FinishBackgroundSale(), std::move(cancellation));
}

engine::Task<bool> StoreSceneManager::ShowBackgroundSaleResult(Sales sales, engine::CancellationToken cancellation) {
    return ResultRoutine(this, sales, std::move(cancellation));
}

// Returns whether there were earnings, not whether the dialog appeared. Money alone decides: at
// zero or below nothing is shown or published.
engine::Task<bool> StoreSceneManager::ResultRoutine(engine::Ref<StoreSceneManager> self, Sales sales,
                                                    engine::CancellationToken cancellation) {
    if (sales.Money.IntValue() <= 0) co_return false;
    if (self && self->CanShowBackgroundSaleResult()) {
        // The name is the player's own typing: it must not turn into markup.
        const std::string message = engine::Format(L("Store/BgSaleResult"), engine::EscapeRichText(Save::Player().GetName()),
                                                   sales.Money.ToString());
        co_await Tell(message, cancellation);
    }
    // Published even when the dialog was held back, so subscribers treat the earnings as a sale:
    // SaleReaction plays the pay sound and refreshes the rank-up button.
    MessageSystem::Publish(SalesMessage::Create(sales, 0, SalesMessage::SituationKind::AtStore));
    co_return true;
}

// Goes on only for a player at the top rank, with the language set to Japanese, who has not been
// asked before.
engine::Task<> StoreSceneManager::RecommendOtherAppsIfNeeded(engine::CancellationToken cancellation) {
    if (Save::Log().GetOtherAppsRecommended() || !CurrentRank().IsMax() ||
        Save::Config().GetLanguage() != System::Language::Japanese)
        co_return;
    // Marked before the question opens, so even an interrupted dialog is not repeated.
    Save::Log().SetOtherAppsRecommended(true);
    const auto answer = co_await Ask("OtherApps/Message", L("OtherApps/Action"), L("OtherApps/Cancel"), cancellation);
    if (answer == Dialog::Result::Action) {
        PlaySe(Se::Ok, 0.7f);
        Marquet::Review::DeveloperAppPageOpener::Open();
        co_return;
    }
    PlaySe(Se::Cancel, 0.4f);
    co_await Tell(L("OtherApps/CancelledMessage"), cancellation);
    PlaySe(Se::Ok, 0.7f);
}

engine::Task<> StoreSceneManager::StartFeverIfCan(engine::CancellationToken cancellation) {
    return StartFeverRoutine(this, std::move(cancellation));
}

engine::Task<> StoreSceneManager::StartFeverRoutine(engine::Ref<StoreSceneManager> self,
                                                    engine::CancellationToken cancellation) {
    // A gauge refilled mid-fever must not restart it, nor may a second tap while the first
    // fever's story plays.
    if (!self || self->_isStartingFever || StoreSaveUtility::IsFever()) co_return;
    if (Save::StoreTables().GetSellingTableIds().empty()) {
        engine::Vector3 at{};
        // Without a button the hint is placed relative to the world origin.
        if (self->_feverButton) at = self->_feverButton->transform()->position();
        Common::InstantMessage::Show(L("Fever/PutItem"), at + engine::Vector3{-350, -100, 0}, nullptr, 0.5f);
        PlaySe(Se::Error, 0.5f);
        co_return;
    }
    PlaySe(Se::KiraKira3, 1.0f);
    // Only the very first fever has a story. Later ones skip this block and start at once.
    if (Save::Log().GetFeverCount() <= 0) {
        self->_isStartingFever = true;
        SceneTabBar::Hide(true);
        // Closes the dialog gate for the length of the story, so neither a background result nor a
        // bonus announcement opens over it.
        self->_canShowBackgroundSaleResult = false;
        try {
            co_await Common::Event::EventScreen::PlayAsync("fever_start", cancellation);
        } catch (...) {
            if (self) self->_isStartingFever = false;
            throw;
        }
        if (!self) co_return;
        self->_isStartingFever = false;
        self->_canShowBackgroundSaleResult = true;
        SceneTabBar::Show();
    }
    // Started after the story, so that none of the fever's time runs off while the player is
    // reading.
    StoreSaveUtility::StartFever();
    NotifyAchievements(AchievementCategory::FeverCount);
}

// Shows the button only when a next rank exists and both of its thresholds are met. If the next
// row asked for popularity 100 and sales 5000, then 100 and 4999 would keep it hidden.
void StoreSceneManager::UpdateRankUpButton() {
    if (!_rankUpButton) return;
    engine::GameObject* button = _rankUpButton->gameObject();
    const auto& store = Save::Store();
    const Common::StoreRank rank = CurrentRank();
    const MasterData::StoreRankData* next = rank.IsMax() ? nullptr : NextRankRow(rank);
    if (!next) {
        button->SetActive(false);
        return;
    }
    const bool reached = store.GetPopularity().IntValue() >= next->Popularity().IntValue() &&
                         store.GetTotalSales().IntValue() >= next->Sales().IntValue();
    // The reward button gives way to the rank-up button. It is not switched back on here when the
    // rank-up button disappears.
    if (reached && _rewardButton) _rewardButton->SetActive(false);
    button->SetActive(reached);
}

engine::Task<> StoreSceneManager::DoRankUp(engine::CancellationToken cancellation) {
    return RankUpRoutine(this, std::move(cancellation));
}

// Pauses the store, plays the effect and the story, and only then writes the new rank. If the
// manager is gone before that point, the rank stays unchanged and the rank-up can be done again.
engine::Task<> StoreSceneManager::RankUpRoutine(engine::Ref<StoreSceneManager> self,
                                                engine::CancellationToken cancellation) {
    if (!self || self->_isRankingUp) co_return;
    const Common::StoreRank rank = CurrentRank();
    if (rank.IsMax()) co_return;
    const MasterData::StoreRankData* next = NextRankRow(rank);
    if (!next) co_return;
    const Common::StoreRank nextRank = next->Rank();
    self->_isRankingUp = true;
    self->_canShowBackgroundSaleResult = false;
    MessageSystem::Publish(OnPauseMessage{});
    SceneTabBar::Hide(true);
    if (auto* audio = MarquetAudioManager::Instance()) audio->StopBgm(0);

    if (self->_rankUpEffect) {
        // Plays on a copy under the same parent, so the inactive original stays untouched for the
        // next rank-up.
        RankUpEffect* effect = engine::GameObject::Instantiate(
            *self->_rankUpEffect, self->_rankUpEffect->transform()->parent(), false);
        effect->gameObject()->SetActive(true);
        // The copy may be destroyed along with the scene while it plays, so it is tested before
        // being destroyed here.
        engine::Ref<engine::GameObject> copy(effect->gameObject());
        co_await effect->Play(cancellation);
        if (copy) engine::GameObject::Destroy(copy.get());
    }
    if (!self) co_return;
    co_await self->PlayRankUpEvent(nextRank, cancellation);
    if (!self) co_return;

    // The rank after the one shown, also when the save held one out of range.
    Save::Store().SetRank(nextRank);
    // The rank is already set at this point, so the letter check works with the new one. Saving
    // comes last to include what the two steps before it changed.
    Main::SaveUtility::PostLetterIfNeeded(true);
    Main::SaveUtility::SaveIfNeeded(true);
    // The highest rank leaves for the clear scene. The store stays paused and _isRankingUp stays
    // set, so another tap during the fade does nothing.
    if (nextRank.IsMax()) {
        Main::FadeScreen::SetColor(1, 1, 1, 1);
        Main::SceneLoader::Load(Main::SceneLoader::SceneName::GameClearScene, {}, GameClearFade);
        co_return;
    }
    SceneTabBar::Show();
    MessageSystem::Publish(OnResumeMessage{});
    PlayBgm(Bgm::Store);
    if (self->_postButton) self->_postButton->ShowIfNeeded();
    // Both flags are released before the review dialog, so a slow review flow does not block bonus
    // announcements or the next rank-up.
    self->_canShowBackgroundSaleResult = true;
    self->_isRankingUp = false;
    if (nextRank.IntValue() == ReviewRank) {
        // The system's review flow may fail; the rank-up goes on without it.
        std::exception_ptr failure;
        try {
            co_await Marquet::Review::ReviewRequesterManager::Instance().ShowInAppReviewDialogAsync();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure && IsCancel(failure)) std::rethrow_exception(failure);
    }
    NotifyAchievements(AchievementCategory::StoreRank);
}

// The story is chosen by the rank being reached: rank 2 plays "story_2". "story_1" belongs to the
// first game.
engine::Task<> StoreSceneManager::PlayRankUpEvent(Common::StoreRank rank, engine::CancellationToken cancellation) {
    PlayBgm(rank.IsMax() ? Bgm::Ending : Bgm::Story);
    co_await Common::Event::EventScreen::PlayAsync("story_" + std::to_string(rank.IntValue()), cancellation);
}

engine::Task<> StoreSceneManager::ActivatedBonusesIfCan(engine::CancellationToken cancellation) {
    return BonusRoutine(this, std::move(cancellation));
}

// Announces newly enabled bonuses first, then upgraded ones, each in its own dialog, and publishes
// a message for each after its dialog closes. While the gate is shut nothing is activated, so a
// later sale or the closing of the adviser's window picks the bonuses up.
engine::Task<> StoreSceneManager::BonusRoutine(engine::Ref<StoreSceneManager> self,
                                               engine::CancellationToken cancellation) {
    if (!self || self->_activatingItemBonus || !self->CanShowBackgroundSaleResult()) co_return;
    const auto enabled = ItemBonusActivator::ActivateIfNeeded();
    const auto upgraded = ItemBonusActivator::UpgradeIfNeeded();
    if (enabled.empty() && upgraded.empty()) co_return;
    // Sales go on while the dialogs are open, and each one calls this routine again. The flag
    // makes those calls return before they activate anything.
    self->_activatingItemBonus = true;
    try {
        for (const MasterData::ItemData* item : enabled) {
            co_await Tell(engine::Format(L("ItemBonus/Get"), item->Name().Get(), BonusText(*item, false)),
                          cancellation);
            MessageSystem::Publish(ItemBonusActivateMessage{*item});
        }
        for (const MasterData::ItemData* item : upgraded) {
            co_await Tell(engine::Format(L("ItemBonus/Upgrade"), item->Name().Get(), BonusText(*item, false),
                                         BonusText(*item, true)),
                          cancellation);
            MessageSystem::Publish(ItemBonusActivateMessage{*item});
        }
    } catch (...) {
        // Cleared on failure or cancellation too; otherwise no bonus would be announced again as
        // long as this manager lives.
        if (self) self->_activatingItemBonus = false;
        throw;
    }
    if (!self) co_return;
    self->_activatingItemBonus = false;
    // Picks up bonuses earned while the dialogs were open. The flag has to be cleared first or
    // this call would return at once, and the recursion ends when both lists come back empty.
    co_await self->ActivatedBonusesIfCan(cancellation);
    co_await TutorialPlayer::PlayIfNeeded(Kind::ItemBonus, cancellation);
    NotifyAchievements(AchievementCategory::ItemBonusAll);
    NotifyAchievements(AchievementCategory::ItemUpgradeAll);
    NotifyAchievements(AchievementCategory::EnergyMax);
    NotifyAchievements(AchievementCategory::MakingSpeed);
}

} // namespace Korvane::Scripts::Scenes::Store
