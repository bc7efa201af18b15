#pragma once

#include <any>

#include "data/rules/StoreRank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/standin/StandInSceneManager.h"
#include "store/FeverButton.h"
#include "store/RankUpButton.h"
#include "store/RankUpEffect.h"

namespace Korvane::Scripts::Scenes::Store {

// The store scene's manager. The store itself is not built yet: the scene plays the store music,
// shows the tab bar and says the store comes later. A first game gets the opening tutorials
// marked played, as no store is here to play them; otherwise only the store tab would ever show
// and the save would never reach the file.
class StoreSceneManager : public Common::StandInSceneManager {
public:
    struct InitializeParameter {
        bool IsFirstGame = false;
    };

    StoreSceneManager() = default;
    StoreSceneManager(const StoreSceneManager&) = default;
    static constexpr float GameClearFade = 1.5f;
    static constexpr int ReviewRank = 4;

    void OnInitialize(const std::any& initializeParameter) override;
    Main::SceneLoader::SceneName Scene() const override { return Main::SceneLoader::SceneName::StoreScene; }

    bool isFirstGame() const { return _isFirstGame; }

    // Registers the scene unless the real store has.
    static void RegisterScene();

    // Scene data: the fever and rank-up controls and the reward-offer button. Binds their taps.
    void SetStoreParts(FeverButton* feverButton, RankUpButton* rankUpButton, RankUpEffect* rankUpEffect,
                       engine::GameObject* rewardButton);

    // A fever from the full gauge; nothing while one runs or an earlier start waits on its story.
    engine::Task<> StartFeverIfCan(engine::CancellationToken cancellation);
    // Shown exactly while the next rank's popularity and total sales are both reached.
    void UpdateRankUpButton();
    engine::Task<> DoRankUp(engine::CancellationToken cancellation);
    engine::Task<> PlayRankUpEvent(Common::StoreRank rank, engine::CancellationToken cancellation);
    // False while a story or the rank-up holds the background-sale result and bonus dialogs back.
    bool canShowBackgroundSaleResult() const { return _canShowBackgroundSaleResult; }

protected:
    // A running fever counts down on the store's own game time only.
    void Update() override;
    Common::Audio::Bgm Music() const override { return Common::Audio::Bgm::Store; }
    float MusicFade() const override { return 0.1f; }

private:
    static engine::Task<> StartFeverRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);
    static engine::Task<> RankUpRoutine(engine::Ref<StoreSceneManager> self, engine::CancellationToken cancellation);

    bool _isFirstGame = false;
    engine::Ref<FeverButton> _feverButton;
    engine::Ref<RankUpButton> _rankUpButton;
    engine::Ref<RankUpEffect> _rankUpEffect;
    engine::Ref<engine::GameObject> _rewardButton;
    bool _canShowBackgroundSaleResult = true;
    bool _isStartingFever = false;
    bool _isRankingUp = false;
};

} // namespace Korvane::Scripts::Scenes::Store
