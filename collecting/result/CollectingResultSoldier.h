#pragma once

#include "collecting/battle/PartyStatus.h"
#include "collecting/battle/SoldierMessageConditions.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/ImageCharacter.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

// The soldier who comments on the quest in the result window, with the line the quest earned.
class CollectingResultSoldier : public CustomMonoBehaviour {
public:
    void SetParts(Common::ImageCharacter* character, engine::Label* message) {
        _imageCharacter = character;
        _message = message;
    }
    void Setup(const Dungeon::PartyStatus& partyStatus, const Dungeon::SoldierMessageConditions& conditions,
               int lastAttackedSoldierId);
    // After a win the last attacker, else any member drawn uniformly (copies count apart).
    static int SelectSoldierId(const Dungeon::PartyStatus& partyStatus, const Dungeon::SoldierMessageConditions& conditions,
                               int lastAttackedSoldierId);
    // The speaker's line: of the rows whose both conditions hold, one of the highest priority,
    // drawn uniformly; empty when none holds.
    static std::string SelectMessage(int soldierId, const Dungeon::SoldierMessageConditions& conditions);

    int soldierId() const { return _soldierId; }
    engine::Label* message() const { return _message.get(); }

private:
    engine::Ref<Common::ImageCharacter> _imageCharacter;
    engine::Ref<engine::Label> _message;
    int _soldierId = 0;
};

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
