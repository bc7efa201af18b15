#pragma once

#include <vector>

#include "collecting/battle/PartyStatus.h"
#include "collecting/battle/SoldierMessageConditions.h"
#include "collecting/result/CollectedItemIcon.h"
#include "collecting/result/CollectingResultSoldier.h"
#include "data/master/DungeonStageData.h"
#include "data/master/ItemData.h"
#include "data/rules/Money.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

// The quest's result: won or lost, what was brought back, a soldier's word, the sale of what
// did not fit in stock, then return or go again.
class CollectingResultWindow : public CustomMonoBehaviour {
public:
    static constexpr const char* AssetPath = "Prefabs/CollectingResultWindow.prefab";
    static constexpr float SoldMessageRise = 280;

    struct Parts {
        CollectingResultSoldier* soldier = nullptr;
        engine::Label* success = nullptr;
        engine::Label* failure = nullptr;
        engine::Label* itemNumber = nullptr;
        UI::CustomButton* returnButton = nullptr;
        UI::CustomButton* restartButton = nullptr;
        engine::Transform* items = nullptr;
        const CollectedItemIcon* iconPrefab = nullptr;
    };

    CollectingResultWindow() = default;
    CollectingResultWindow(const CollectingResultWindow& other)
        : CustomMonoBehaviour(other), _resultSoldier(other._resultSoldier), _successLabel(other._successLabel),
          _failureLabel(other._failureLabel), _itemNumberLabel(other._itemNumberLabel),
          _returnButton(other._returnButton), _restartButton(other._restartButton), _itemsNode(other._itemsNode),
          _collectedItemIconPrefab(other._collectedItemIconPrefab), _iconColumns(other._iconColumns),
          _iconCell(other._iconCell) {}

    // Under `parent`, its canvas shown by the main camera.
    static CollectingResultWindow* Create(engine::Transform* parent);
    void SetParts(const Parts& parts);

    // True when the player asks to go again. `items` holds one entry per unit collected,
    // `overflowItems` the units the stock had no room for. The window's own end cancels it too.
    engine::Task<bool> Open(std::vector<const MasterData::ItemData*> items,
                            std::vector<const MasterData::ItemData*> overflowItems,
                            const MasterData::DungeonStageData* currentStage, const Dungeon::PartyStatus& partyStatus,
                            const Dungeon::SoldierMessageConditions& soldierMessageConditions, int lastAttackedSoldierId,
                            bool isWin, engine::CancellationToken token = {});
    void Close();
    // Template layout: icons fill rows of `columns` cells of `cell` size from the grid's top left.
    void SetIconGrid(int columns, engine::Vector2 cell) {
        _iconColumns = columns;
        _iconCell = cell;
    }
    void SetupIcons(int dungeonId, const std::vector<const MasterData::ItemData*>& items);
    void SellOverFlowItems(const std::vector<const MasterData::ItemData*>& overflowItems);
    // The sale of units that found their stock full: a twentieth of their price, at most 5 a
    // unit, rounded up to tens.
    static Common::Money OverflowSalePrice(const std::vector<const MasterData::ItemData*>& overflowItems);
    engine::Task<> PlayStoryTutorialIfNeeded(bool isWin, engine::CancellationToken token);
    engine::Task<> PlayOverflowTutorialIfNeeded(const std::vector<const MasterData::ItemData*>& overflowItems,
                                                engine::CancellationToken token);

    UI::CustomButton* returnButton() const { return _returnButton.get(); }
    UI::CustomButton* restartButton() const { return _restartButton.get(); }
    engine::Transform* itemsNode() const { return _itemsNode.get(); }
    engine::Label* itemNumberLabel() const { return _itemNumberLabel.get(); }
    engine::Label* successLabel() const { return _successLabel.get(); }
    engine::Label* failureLabel() const { return _failureLabel.get(); }
    CollectingResultSoldier* resultSoldier() const { return _resultSoldier.get(); }
    UI::WindowController* windowController() const { return _windowController.get(); }
    // Open until a button is chosen.
    bool IsWaitingForChoice() const { return _waitingForChoice; }

protected:
    void Awake() override;

private:
    engine::Ref<CollectingResultSoldier> _resultSoldier;
    engine::Ref<engine::Label> _successLabel;
    engine::Ref<engine::Label> _failureLabel;
    engine::Ref<engine::Label> _itemNumberLabel;
    engine::Ref<UI::CustomButton> _returnButton;
    engine::Ref<UI::CustomButton> _restartButton;
    engine::Ref<engine::Transform> _itemsNode;
    // The icon template lives in the template registry for the whole run.
    const CollectedItemIcon* _collectedItemIconPrefab = nullptr;
    engine::Ref<UI::WindowController> _windowController;
    int _iconColumns = 4;
    engine::Vector2 _iconCell{150, 150};
    // 0 until a button is clicked, then 1 return or 2 restart: the first click wins.
    int _choice = 0;
    bool _waitingForChoice = false;
};

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
