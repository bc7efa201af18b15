/*
 * Ties together the pieces of a dungeon's hiring screen: the hired party, the boss display, two
 * toggles, a cost label and the close and decide buttons. The pieces are gathered in Parts for
 * SetParts and held in engine::Ref fields, while the dungeon comes separately through Open. The
 * window controller is held like the pieces but is not one of them. State that belongs to one
 * opening (the dungeon, the cost tween and the finished flag) sits beside them and starts empty in
 * a fresh window.
 */
#pragma once

#include "collecting/party/ChallengeModeButton.h"
#include "collecting/party/DungeonBossConditionDisplayer.h"
#include "collecting/party/SavePartyButton.h"
#include "collecting/party/SelectedDungeonParty.h"
#include "data/master/DungeonData.h"
#include "data/master/DungeonStageData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::Store {

// The party window of one dungeon: hire soldiers, see the boss, keep the party, then go or give
// up. It pays nothing itself: the quest takes the cost.
class PartyMemberSelectWindow : public CustomMonoBehaviour {
public:
    static constexpr const char* AssetPath = "Prefabs/PartyMemberSelectWindow.prefab";

    // Each pointer starts null, so a piece the caller leaves out arrives as null.
    struct Parts {
        UI::CustomButton* close = nullptr;
        UI::CustomButton* decide = nullptr;
        engine::Label* cost = nullptr;
        Collecting::PartySelect::SelectedDungeonParty* party = nullptr;
        Collecting::PartySelect::DungeonBossConditionDisplayer* boss = nullptr;
        Dungeon::SavePartyButton* saveParty = nullptr;
        Dungeon::ChallengeModeButton* challengeMode = nullptr;
    };

    PartyMemberSelectWindow() = default;
    // Written by hand, so it copies just what it names: the seven pieces. The controller, dungeon
    // pointer, tween and finished flag take their defaults, so a copy of a finished window starts
    // unfinished. A newly added piece must be listed here too, or copies will lack it.
    PartyMemberSelectWindow(const PartyMemberSelectWindow& other)
        : CustomMonoBehaviour(other), _closeButton(other._closeButton), _decideButton(other._decideButton),
          _costLabel(other._costLabel), _selectedDungeonParty(other._selectedDungeonParty),
          _bossConditionDisplayer(other._bossConditionDisplayer), _savePartyButton(other._savePartyButton),
          _challengeModeButton(other._challengeModeButton) {}

    // Under `parent`, its canvas shown by the main camera.
    static PartyMemberSelectWindow* Create(engine::Transform* parent);
    void SetParts(const Parts& parts);

    void Open(const MasterData::DungeonData& dungeonData);
    void Close();
    void LoadPartyMembers();
    void SavePartyMembers();
    void UpdateDisplay();
    const MasterData::DungeonStageData* GetStageDataToDisplay() const;
    void PlayCostAnimation();
    void StopCostAnimation();

    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::CustomButton* decideButton() const { return _decideButton.get(); }
    engine::Label* costLabel() const { return _costLabel.get(); }
    Collecting::PartySelect::SelectedDungeonParty* party() const { return _selectedDungeonParty.get(); }
    UI::WindowController* windowController() const { return _windowController.get(); }
    // Asks the tween itself, so there is no separate flag to keep in step with it.
    bool IsCostPulsing() const { return _costAnimationTween.IsActive(); }

protected:
    void Awake() override;

private:
    void Cancel();
    void Decide();
    engine::Task<> PlayTutorial(engine::CancellationToken token);

    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _decideButton;
    engine::Ref<engine::Label> _costLabel;
    engine::Ref<Collecting::PartySelect::SelectedDungeonParty> _selectedDungeonParty;
    engine::Ref<Collecting::PartySelect::DungeonBossConditionDisplayer> _bossConditionDisplayer;
    engine::Ref<Dungeon::SavePartyButton> _savePartyButton;
    engine::Ref<Dungeon::ChallengeModeButton> _challengeModeButton;
    engine::Ref<UI::WindowController> _windowController;
    // Not owned: the dungeon's data must outlive the window's use of it. Null in a fresh window
    // and in a copy.
    const MasterData::DungeonData* _dungeonData = nullptr;
    engine::Sequence _costAnimationTween;
    // A window ends once: a second decide would start a second quest and pay twice.
    bool _isFinished = false;
};

} // namespace Korvane::Scripts::Scenes::Store
