#pragma once

#include <any>
#include <string>

#include "data/rules/StoreRank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "store/FeverButton.h"
#include "store/ItemTableManager.h"
#include "store/RankUpButton.h"
#include "store/RankUpEffect.h"
#include "store/Sales.h"
#include "store/adviser/StoreAdviser.h"
#include "store/letters/LetterPostButton.h"

namespace Korvane::Scripts::Scenes::Store {

// The store scene's manager: wires the store's parts together when the scene is set up, runs the
// opening, tutorials, prompts and the away-sale result once the scene shows, reacts to every
// sale, and on leaving pays in what is pending and starts the away sale. Every flow it starts ends
// with the scene at its next wait.
class StoreSceneManager : public Common::AbstractSceneManager {
public:
    struct InitializeParameter {
        bool IsFirstGame = false;
    };

    StoreSceneManager() = default;
    StoreSceneManager(const StoreSceneManager&) = default;
    static constexpr float GameClearFade = 1.5f;
    static constexpr int ReviewRank = 4;
    static constexpr float EnterMusicFade = 0.1f;

    void OnInitialize(const std::any& initializeParameter) override;
    void OnEnter() override;
    void OnEnterTransitionFinished() override;
    void OnExit() override;
    std::string GetSceneName() const override { return "StoreScene"; }

    bool isFirstGame() const { return _isFirstGame; }

    // Registers the store scene.
    static void RegisterScene();

    // Scene data: the fever and rank-up controls, the rank-up effect template and the reward-offer
    // button.
    void SetStoreParts(FeverButton* feverButton, RankUpButton* rankUpButton, RankUpEffect* rankUpEffect,
                       engine::GameObject* rewardButton);
    // Scene data: the adviser, the letter post, the tab bar and the tables.
    void SetSceneParts(StoreAdviser* storeAdviser, LetterPostButton* postButton, Main::SceneTabBar* sceneTabBar,
                       ItemTableManager* itemTableManager);

    engine::Task<> Process(engine::CancellationToken cancellation);
    engine::Task<> FirstGameProcess(engine::CancellationToken cancellation);
    // Whether the tutorials are to be played.
    engine::Task<bool> ConfirmTutorial(engine::CancellationToken cancellation);
    // At most one store tutorial: the first that applies.
    engine::Task<> PlayTutorialIfNeeded(engine::CancellationToken cancellation);
    engine::Task<> ConfirmNotificationSetting(engine::CancellationToken cancellation);
    // Whether a result was shown.
    engine::Task<bool> FinishBackgroundSale(engine::CancellationToken cancellation);
    engine::Task<bool> ShowBackgroundSaleResult(Sales sales, engine::CancellationToken cancellation);
    engine::Task<> RecommendOtherAppsIfNeeded(engine::CancellationToken cancellation);
    void ProgressFeverTime(float dt);

    // A fever from the full gauge; nothing while one runs or an earlier start waits on its story.
    engine::Task<> StartFeverIfCan(engine::CancellationToken cancellation);
    // Shown exactly while the next rank's popularity and total sales are both reached.
    void UpdateRankUpButton();
    engine::Task<> DoRankUp(engine::CancellationToken cancellation);
    engine::Task<> PlayRankUpEvent(Common::StoreRank rank, engine::CancellationToken cancellation);
    // The item bonuses earned since the last call, announced one dialog at a time.
    engine::Task<> ActivatedBonusesIfCan(engine::CancellationToken cancellation);

    // The gate before a modal result or bonus dialog: no story or rank-up holds it, and neither
    // the adviser's menu nor a letter window is open.
    bool CanShowBackgroundSaleResult() const;
    // False while a story or the rank-up holds the background-sale result and bonus dialogs back.
    bool canShowBackgroundSaleResult() const { return _canShowBackgroundSaleResult; }
    bool isActivatingItemBonus() const { return _activatingItemBonus; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    // The tabs a guide page has just opened, shown with the bar.
    static void ShowTabsAfterTutorial();
    static engine::Task<> SaleReaction(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);
    static engine::Task<> ProcessRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);
    static engine::Task<> FirstGameRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);
    static engine::Task<> TutorialRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);
    static engine::Task<> NotificationRoutine(engine::Ref<StoreSceneManager> self,
                                              engine::CancellationToken cancellation);
    static engine::Task<bool> ResultRoutine(engine::Ref<StoreSceneManager> self, Sales sales,
                                            engine::CancellationToken cancellation);
    static engine::Task<> StartFeverRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);
    static engine::Task<> RankUpRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);
    static engine::Task<> BonusRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);

    engine::Ref<StoreAdviser> _storeAdviser;
    engine::Ref<RankUpButton> _rankUpButton;
    engine::Ref<FeverButton> _feverButton;
    engine::Ref<Main::SceneTabBar> _sceneTabBar;
    engine::Ref<RankUpEffect> _rankUpEffect;
    engine::Ref<engine::GameObject> _rewardButton;
    engine::Ref<LetterPostButton> _postButton;
    engine::Ref<ItemTableManager> _itemTableManager;
    bool _isFirstGame = false;
    bool _canShowBackgroundSaleResult = true;
    bool _activatingItemBonus = false;
    bool _isStartingFever = false;
    bool _isRankingUp = false;
};

} // namespace Korvane::Scripts::Scenes::Store
