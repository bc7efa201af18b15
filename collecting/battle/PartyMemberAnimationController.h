/*
 * Links a party member to its animation player: SetParts supplies both, and Awake then connects
 * the member's events to the player's moves.
 */
#pragma once

#include "collecting/battle/BattlePartyMember.h"
#include "collecting/battle/PartyMemberAnimationPlayer.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party {

// Turns a soldier's events into its moves.
class PartyMemberAnimationController : public CustomMonoBehaviour {
public:
    PartyMemberAnimationController() = default;
    // The copy shares the two references but not the subscriptions, which its own Awake makes.
    PartyMemberAnimationController(const PartyMemberAnimationController& other)
        : CustomMonoBehaviour(other), _partyMember(other._partyMember), _animationPlayer(other._animationPlayer) {}

    // Must run before Awake, which subscribes to nothing if the member is not set.
    void SetParts(BattlePartyMember* partyMember, PartyMemberAnimationPlayer* animationPlayer);

protected:
    void Awake() override;

private:
    engine::Ref<BattlePartyMember> _partyMember;
    engine::Ref<PartyMemberAnimationPlayer> _animationPlayer;
};

} // namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party
