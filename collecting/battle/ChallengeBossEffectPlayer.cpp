/*
 * Shows a distorted outline on a monster when its dungeon is in challenge mode. Awake switches the
 * outline off and starts a task that checks the mode a frame later. Only a monster that passes
 * gets the outline and the subscription that removes it at death.
 */
#include "collecting/battle/ChallengeBossEffectPlayer.h"

#include "collecting/battle/BattleLooks.h"
#include "data/save/Save.h"
#include "engine/core/Transform.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void ChallengeBossEffectPlayer::SetParts(Monster* monster, engine::SpriteRenderer* spriteRenderer) {
    _monster = monster;
    _spriteRenderer = spriteRenderer;
}

void ChallengeBossEffectPlayer::SetOutline(bool on) {
    BattleLooks::SetOutline(BattleLooks::OwnMaterial(_spriteRenderer.get()), on);
}

void ChallengeBossEffectPlayer::Awake() {
    SetOutline(false);
    SetupNextFrame(GetCancellationTokenOnDestroy()).Forget();
}

// The monster is placed after its creation: its dungeon is known a frame later.
engine::Task<> ChallengeBossEffectPlayer::SetupNextFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    // The monster is tested after the wait because it may have gone during that frame.
    if (!_monster || !SaveData::Save::DungeonStages().IsChallengeMode(_monster->GetParameter().DungeonId)) {
        SetOutline(false);
        co_return;
    }
    if (engine::Material* material = BattleLooks::OwnMaterial(_spriteRenderer.get())) {
        // Dividing by the scale evens out the effect across sizes: at scale 2 the amount 0.05
        // becomes 0.025 and the speed -0.1 becomes -0.05.
        const engine::Vector3 scale = _spriteRenderer->transform()->localScale();
        material->SetFloat(BattleLooks::OutlineDistortionAmount(), OutlineDistortionAmountDefaultValue / scale.x);
        material->SetFloat(BattleLooks::OutlineDistortionScrollSpeedY(), OutlineDistortionScrollSpeedYDefaultValue / scale.y);
    }
    SetOutline(true);
    _monster->OnDead.Subscribe([this](engine::Unit) { SetOutline(false); }).AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
