/*
 * Ties an outline on the sprite to the party member's attack event. SetParts has to come before
 * Awake, which decides once whether the outline is shown and does not look at the save again.
 */
#pragma once

#include "collecting/battle/BattlePartyMember.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Battler = Korvane::Scripts::Scenes::Dungeon;

namespace Korvane::Scripts::Scenes::Dungeon {

// The outline a soldier wears until its early first strike.
class FirstAttackEffectPlayer : public CustomMonoBehaviour {
public:
    FirstAttackEffectPlayer() = default;
    // Copies references only; the copy's own Awake decides its outline.
    FirstAttackEffectPlayer(const FirstAttackEffectPlayer& other)
        : CustomMonoBehaviour(other), _partyMember(other._partyMember), _spriteRenderer(other._spriteRenderer) {}

    void SetParts(BattlePartyMember* partyMember, engine::SpriteRenderer* spriteRenderer);

protected:
    void Awake() override;

private:
    void SetOutline(bool on);

    engine::Ref<BattlePartyMember> _partyMember;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
