#pragma once

#include "collecting/effects/QuestStartEffect.h"
#include "engine/core/Transform.h"

namespace Korvane::Scripts::Scenes::Collecting {

// The collecting windows' templates by address and their layout on the 720 x 1280 frame: the
// party window with its cells, the level-up window with its cells, the result window with its
// icons; and the quest-start banner of the scene.
class CollectingTemplates {
public:
    CollectingTemplates() = delete;

    static constexpr const char* PartyCellPath = "Prefabs/PartyMemberListCell.prefab";
    static constexpr const char* UpgradeCellPath = "Prefabs/PartyMemberUpgradeListCell.prefab";
    static constexpr const char* ResultIconPath = "Prefabs/CollectedItemIcon.prefab";
    static constexpr float PartyCellHeight = 132;
    static constexpr float UpgradeCellHeight = 150;
    // The largest formation of the party panel: the battle's nine places.
    static constexpr int FormationPlaces[] = {3, 6, 9};

    static void Register();
    static Store::QuestStartEffect* BuildQuestStartEffect(engine::Transform* canvas);
};

} // namespace Korvane::Scripts::Scenes::Collecting
