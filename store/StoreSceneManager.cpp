#include "store/StoreSceneManager.h"

#include <algorithm>
#include <string>

#include "data/master/MD.h"
#include "data/master/types/AchievementCategory.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "foundation/FadeScreen.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/standin/StandInScene.h"
#include "foundation/ui/InstantMessage.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "services/review/ReviewRequesterManager.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/StoreSaveUtility.h"
#include "story/EventScreen.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::Bgm;
using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::MessageSystem;
using Main::SceneTabBar;
using MasterData::Types::AchievementCategory;
using SaveData::Save;

void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume);
}

void PlayBgm(Bgm bgm) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlayBgm(bgm, 1, 0, true);
}

void NotifyAchievements(AchievementCategory category) {
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(category).Forget();
}

// The first row of the rank after `rank`, in table order; null when the table has none.
const MasterData::StoreRankData* NextRankRow(Common::StoreRank rank) {
    for (const auto& row : MasterData::MD::StoreRank().GetAllData()) {
        if (row.Rank().IntValue() == rank.IntValue() + 1) return &row;
    }
    return nullptr;
}

// A transferred save may hold any rank: the nearest of the table's.
Common::StoreRank CurrentRank() {
    return Common::StoreRank(std::clamp(Save::Store().GetRank().IntValue(), Common::StoreRank::MinValue,
                                        Common::StoreRank::MaxValue));
}

} // namespace

void StoreSceneManager::OnInitialize(const std::any& initializeParameter) {
    if (const auto* parameter = std::any_cast<InitializeParameter>(&initializeParameter))
        _isFirstGame = parameter->IsFirstGame;
    if (!_isFirstGame) return;
    Common::TutorialPlayer::DisableTutorials();
    Main::SceneTabBar::TutorialControl();
    if (line()) line()->SetKey("Store/OpeningComesLater");
}

void StoreSceneManager::RegisterScene() {
    Common::StandInScene::RegisterIfFree<StoreSceneManager>("Tab/Store", "Store/ComesLater");
}

void StoreSceneManager::Update() {
    if (StoreSaveUtility::IsFever())
        Save::Store().ProgressFeverTime(engine::TimeSpan::FromSeconds(engine::Time::deltaTime()));
}

void StoreSceneManager::SetStoreParts(FeverButton* feverButton, RankUpButton* rankUpButton,
                                      RankUpEffect* rankUpEffect, engine::GameObject* rewardButton) {
    _feverButton = feverButton;
    _rankUpButton = rankUpButton;
    _rankUpEffect = rankUpEffect;
    _rewardButton = rewardButton;
    if (_feverButton && _feverButton->feverButton()) {
        _feverButton->feverButton()->OnClickAsObservable()
            .Subscribe([this](engine::Unit) { StartFeverIfCan(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
    if (_rankUpButton && _rankUpButton->button()) {
        _rankUpButton->button()->OnClickAsObservable()
            .Subscribe([this](engine::Unit) { DoRankUp(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
}

engine::Task<> StoreSceneManager::StartFeverIfCan(engine::CancellationToken cancellation) {
    return StartFeverRoutine(engine::Ref<StoreSceneManager>(this), std::move(cancellation));
}

engine::Task<> StoreSceneManager::StartFeverRoutine(engine::Ref<StoreSceneManager> self,
                                                    engine::CancellationToken cancellation) {
    // A gauge refilled mid-fever must not restart it, nor may a second tap while the first
    // fever's story plays.
    if (!self || self->_isStartingFever || StoreSaveUtility::IsFever()) co_return;
    if (Save::StoreTables().GetSellingTableIds().empty()) {
        engine::Vector3 at{};
        if (self->_feverButton) at = self->_feverButton->transform()->position();
        Common::InstantMessage::Show(StringExtensions::Localized("Fever/PutItem"), at + engine::Vector3{-350, -100, 0},
                                 nullptr, 0.5f);
        PlaySe(Se::Error, 0.5f);
        co_return;
    }
    PlaySe(Se::KiraKira3, 1.0f);
    if (Save::Log().GetFeverCount() <= 0) {
        self->_isStartingFever = true;
        SceneTabBar::Hide(true);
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
    StoreSaveUtility::StartFever();
    NotifyAchievements(AchievementCategory::FeverCount);
}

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
    if (reached && _rewardButton) _rewardButton->SetActive(false);
    button->SetActive(reached);
}

engine::Task<> StoreSceneManager::DoRankUp(engine::CancellationToken cancellation) {
    return RankUpRoutine(engine::Ref<StoreSceneManager>(this), std::move(cancellation));
}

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
        RankUpEffect* effect = engine::GameObject::Instantiate(
            *self->_rankUpEffect, self->_rankUpEffect->transform()->parent(), false);
        effect->gameObject()->SetActive(true);
        engine::Ref<engine::GameObject> copy(effect->gameObject());
        co_await effect->Play(cancellation);
        if (copy) engine::GameObject::Destroy(copy.get());
    }
    if (!self) co_return;
    co_await self->PlayRankUpEvent(nextRank, cancellation);
    if (!self) co_return;

    // The rank after the one shown, also when the save held one out of range.
    Save::Store().SetRank(nextRank);
    Main::SaveUtility::PostLetterIfNeeded(true);
    Main::SaveUtility::SaveIfNeeded(true);
    if (nextRank.IsMax()) {
        Main::FadeScreen::SetColor(1, 1, 1, 1);
        Main::SceneLoader::Load(Main::SceneLoader::SceneName::GameClearScene, {}, GameClearFade);
        co_return;
    }
    SceneTabBar::Show();
    MessageSystem::Publish(OnResumeMessage{});
    PlayBgm(Bgm::Store);
    self->_canShowBackgroundSaleResult = true;
    self->_isRankingUp = false;
    if (nextRank.IntValue() == ReviewRank) co_await Marquet::Review::ReviewRequesterManager::Instance().ShowInAppReviewDialogAsync();
    NotifyAchievements(AchievementCategory::StoreRank);
}

engine::Task<> StoreSceneManager::PlayRankUpEvent(Common::StoreRank rank, engine::CancellationToken cancellation) {
    PlayBgm(rank.IsMax() ? Bgm::Ending : Bgm::Story);
    co_await Common::Event::EventScreen::PlayAsync("story_" + std::to_string(rank.IntValue()), cancellation);
}

} // namespace Korvane::Scripts::Scenes::Store
