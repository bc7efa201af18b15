#pragma once

#include <vector>

#include "collecting/battle/PartyStatus.h"
#include "collecting/battle/SoldierMessageConditions.h"
#include "data/master/DungeonStageData.h"
#include "data/master/ItemData.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

// The quest's result window. Until its screen exists it closes at once and never asks for a
// restart.
class CollectingResultWindow : public CustomMonoBehaviour {
public:
    static constexpr const char* AssetPath = "Prefabs/CollectingResultWindow.prefab";

    static CollectingResultWindow* Create(engine::Transform* parent);

    // True when the player asks to go again.
    engine::Task<bool> Open(std::vector<const MasterData::ItemData*> items,
                            std::vector<const MasterData::ItemData*> overflowItems,
                            const MasterData::DungeonStageData* currentStage, const Dungeon::PartyStatus& partyStatus,
                            const Dungeon::SoldierMessageConditions& soldierMessageConditions, int lastAttackedSoldierId,
                            bool isWin);
};

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
