/*
 * Holds the objects and the steps of the collecting scene. The parts arrive together in one struct
 * of plain pointers and are mirrored one for one by Ref fields, which the accessors unwrap. The
 * engine enters through the three lifecycle overrides, the quest through StartCollectingProcess,
 * which takes the chosen dungeon, the party and its price. The steps of a quest are separate
 * tasks, and each function that returns a Task takes a CancellationToken. One flag, _questRunning,
 * tells callers whether a quest is in progress.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "collecting/CollectingPartyMemberData.h"
#include "collecting/battle/AutoBattleButton.h"
#include "collecting/battle/BattleField.h"
#include "collecting/battle/BattleProcessor.h"
#include "collecting/effects/QuestStartEffect.h"
#include "collecting/map/SelectedDungeonInformationWindow.h"
#include "data/master/DungeonData.h"
#include "data/rules/Money.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/AbstractSceneManager.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/CustomButton.h"
#include "services/reward/RewardButton.h"

namespace Korvane::Scripts::Scenes::Collecting {

// The collecting scene: the world map where a dungeon and a party are chosen, and the quest
// sequence that pays for the party, runs the battle, tells the news and returns to the map (or
// opens the party window again for another go).
class CollectingSceneManager : public Common::AbstractSceneManager {
public:
    static constexpr const char* SceneName = "CollectingScene";

    // Each pointer starts as null, so a builder can fill in just the objects it has. A field here
    // has its Ref of the same name, with an underscore, among the private members; a new part
    // needs both.
    struct Parts {
        engine::GameObject* uiPanels = nullptr;
        UI::CustomButton* upgradeButton = nullptr;
        engine::GameObject* player = nullptr;
        Store::SelectedDungeonInformationWindow* informationWindow = nullptr;
        Dungeon::BattleField* battleField = nullptr;
        Dungeon::BattleProcessor* battleProcessor = nullptr;
        UI::CustomButton* guardButton = nullptr;
        Dungeon::AutoBattleButton* autoBattleButton = nullptr;
        Store::QuestStartEffect* questStartEffect = nullptr;
        Marquet::Reward::RewardButton* rewardButton = nullptr;
        engine::GameObject* levelUpNotice = nullptr;
        Main::SceneTabBar* sceneTabBar = nullptr;
    };

    // Declaring the copy constructor below stops the compiler from adding a default one, so it is
    // asked for here.
    CollectingSceneManager() = default;
    CollectingSceneManager(const CollectingSceneManager&) = default;

    // Registers the scene's builder under its name.
    static void RegisterScene();
    void SetParts(const Parts& parts);

    // std::any hides the type from the compiler: the reader has to name exactly the type that was
    // stored, or the cast fails at run time.
    void OnInitialize(const std::any& initializeParameter) override;
    void OnEnter() override;
    void OnEnterTransitionFinished() override;
    std::string GetSceneName() const override { return SceneName; }

    // The party is taken by value, so the task has its own list however long it is suspended. The
    // dungeon is only a pointer, so the master data must outlive the task.
    engine::Task<> StartCollectingProcess(const MasterData::DungeonData* dungeon,
                                          std::vector<CollectingPartyMemberData> members, Common::Money cost,
                                          engine::CancellationToken token);
    // A plain call that is over when it returns, so a reference to the party is enough here,
    // unlike in the tasks around it.
    void ApplySaveData(const std::vector<CollectingPartyMemberData>& members, Common::Money cost);
    // The result type is nested in BattleProcessor, which is why this header includes the
    // processor's full definition: a forward declaration could not name it.
    engine::Task<Dungeon::BattleProcessor::ProcessResult> ProcessBattle(const MasterData::DungeonData* dungeon,
                                                                        std::vector<CollectingPartyMemberData> members,
                                                                        engine::CancellationToken token);
    engine::Task<> ShowBattleField(engine::CancellationToken token);
    engine::Task<> HideBattleField(engine::CancellationToken token);
    engine::Task<> ShowPartyMemberMaxUpMessage(const MasterData::DungeonData* dungeon, engine::CancellationToken token);
    engine::Task<> ShowBonusUpgradeAddedMessage(const MasterData::DungeonData* dungeon, engine::CancellationToken token);
    engine::Task<bool> ShowAutoCollectUnlockedMessageIfNeeded(const MasterData::DungeonData* dungeon,
                                                              engine::CancellationToken token);
    void ShowLevelUpNoticeIfCan(bool isWin);
    engine::Task<> PlayTutorials(engine::CancellationToken token);
    engine::Task<> PlayFirstTutorial(engine::CancellationToken token);
    engine::Task<> PlayChallengeModeTutorial(engine::CancellationToken token, bool onEnterScene);
    engine::Task<> PlayBonusUpgradeTutorial(engine::CancellationToken token);

    // True from the decision until the quest sequence has ended.
    bool IsQuestRunning() const { return _questRunning; }
    Dungeon::BattleProcessor* battleProcessor() const { return _battleProcessor.get(); }
    UI::CustomButton* upgradeButton() const { return _upgradeButton.get(); }
    UI::CustomButton* guardButton() const { return _guardButton.get(); }
    engine::GameObject* levelUpNotice() const { return _levelUpNotice.get(); }
    // Unlike its neighbours this returns the GameObject that carries the component, so an unset
    // battle field has to be checked before the call through it; the result is then null.
    engine::GameObject* battleField() const { return _battleField ? _battleField->gameObject() : nullptr; }
    engine::GameObject* uiPanels() const { return _uiPanels.get(); }
    Store::SelectedDungeonInformationWindow* informationWindow() const { return _informationWindow.get(); }

private:
    void BindObservables();
    // The quest sequence, and the way back to the map when it fails on its way.
    static engine::Task<> RunQuest(engine::Ref<CollectingSceneManager> self, const MasterData::DungeonData* dungeon,
                                   std::vector<CollectingPartyMemberData> members, Common::Money cost,
                                   engine::CancellationToken token);
    void ReturnToMapAfterFault();
    // The text comes by value so that a string put together in the call still exists when the task
    // resumes.
    engine::Task<> ShowMessage(std::string text, engine::CancellationToken token);

    engine::Ref<engine::GameObject> _uiPanels;
    engine::Ref<UI::CustomButton> _upgradeButton;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<Store::SelectedDungeonInformationWindow> _informationWindow;
    engine::Ref<Dungeon::BattleField> _battleField;
    engine::Ref<Dungeon::BattleProcessor> _battleProcessor;
    engine::Ref<UI::CustomButton> _guardButton;
    engine::Ref<Dungeon::AutoBattleButton> _autoBattleButton;
    engine::Ref<Store::QuestStartEffect> _questStartEffect;
    engine::Ref<Marquet::Reward::RewardButton> _rewardButton;
    engine::Ref<engine::GameObject> _levelUpNotice;
    engine::Ref<Main::SceneTabBar> _sceneTabBar;
    // Starts false, so a new scene reports no quest before the first decision.
    bool _questRunning = false;
};

} // namespace Korvane::Scripts::Scenes::Collecting
