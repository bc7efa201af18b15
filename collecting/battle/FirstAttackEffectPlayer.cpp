/*
 * Lights the sprite's outline in Awake when the save enables the first attack, and puts it out at
 * the member's first attack; later attacks change nothing.
 */
#include "collecting/battle/FirstAttackEffectPlayer.h"

#include "collecting/CollectingSaveUtility.h"
#include "collecting/battle/BattleLooks.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void FirstAttackEffectPlayer::SetParts(BattlePartyMember* partyMember, engine::SpriteRenderer* spriteRenderer) {
    _partyMember = partyMember;
    _spriteRenderer = spriteRenderer;
}

void FirstAttackEffectPlayer::SetOutline(bool on) {
    BattleLooks::SetOutline(BattleLooks::OwnMaterial(_spriteRenderer.get()), on);
}

void FirstAttackEffectPlayer::Awake() {
    // Cleared first, so a material that came with the outline on doesn't keep it when the setting
    // is off.
    SetOutline(false);
    if (!Collecting::CollectingSaveUtility::GetFirstAttackEnabled()) return;
    SetOutline(true);
    if (_partyMember) _partyMember->OnAttack.AsObservable().First().Subscribe([this](engine::Unit) { SetOutline(false); }).AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
