#pragma once

#include <vector>

#include "collecting/party/SelectedDungeonParty.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/ImageCharacter.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

// The party panel of the party window: the members walking in the smallest formation that holds
// them, their summed HP and attack, and the head count against the maximum.
class DungeonPartyConditionDisplayer : public CustomMonoBehaviour {
public:
    DungeonPartyConditionDisplayer() = default;
    DungeonPartyConditionDisplayer(const DungeonPartyConditionDisplayer& other)
        : CustomMonoBehaviour(other), _party(other._party), _formationNodes(other._formationNodes),
          _memberHpLabel(other._memberHpLabel), _memberAttackLabel(other._memberAttackLabel),
          _memberCapacityLabel(other._memberCapacityLabel) {}

    void SetParts(SelectedDungeonParty* party, std::vector<engine::Transform*> formationNodes, engine::Label* hp,
                  engine::Label* attack, engine::Label* capacity);
    void UpdateDisplay();
    // Throws std::out_of_range when no formation has places for every member.
    void UpdateFormation();
    void DeactivateAllCharacters();

protected:
    void Awake() override;

private:
    engine::Ref<SelectedDungeonParty> _party;
    std::vector<engine::Ref<engine::Transform>> _formationNodes;
    engine::Ref<engine::Label> _memberHpLabel;
    engine::Ref<engine::Label> _memberAttackLabel;
    engine::Ref<engine::Label> _memberCapacityLabel;
    std::vector<std::vector<engine::Ref<Common::ImageCharacter>>> _charactersList;
};

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
