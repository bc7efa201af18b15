#pragma once

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "services/reward/RewardButton.h"
#include "town/shop/ShopScreen.h"

namespace Korvane::Scripts::Scenes::Town {

// The town: a shop button opens that shop's screen over the map (one at a time); the first visit
// plays the tap-shop tutorial with the tab bar out of sight; leaving collects every energy still
// pending, past the maximum.
class TownSceneManager : public Common::AbstractSceneManager {
public:
    TownSceneManager() = default;
    TownSceneManager(const TownSceneManager&) = default;

    void OnInitialize(const std::any& initializeParameter) override;
    void OnEnter() override;
    void OnEnterTransitionFinished() override;
    void OnExit() override;
    std::string GetSceneName() const override { return "TownScene"; }

    // Scene wiring.
    void SetParts(Main::SceneTabBar* sceneTabBar, Marquet::Reward::RewardButton* rewardButton);

    // Registers the town scene and its templates.
    static void RegisterScene();

    // The shop screen open now, or null.
    ShopScreen* shopScreen() const { return _shopScreen.get(); }
    void OpenShop(const MasterData::ShopData& shopData);

    static engine::Task<> TutorialSequence(engine::Ref<TownSceneManager> self);

private:
    void HideRewardButton();
    void ShowRewardButtonIfCan();

    engine::Ref<Main::SceneTabBar> _sceneTabBar;
    engine::Ref<Marquet::Reward::RewardButton> _rewardButton;
    engine::Ref<ShopScreen> _shopScreen;
};

} // namespace Korvane::Scripts::Scenes::Town
