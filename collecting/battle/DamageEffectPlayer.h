#pragma once

#include "collecting/battle/BattlePartyMember.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SimpleSpriteAnimator.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The flash of every hit and the hit sprite over a soldier or a monster. Sits on the object of the
// hit's target; `_battlePartyMember` is empty on monsters.
class DamageEffectPlayer : public CustomMonoBehaviour {
public:
    static constexpr float FlashBlend = 0.03f;
    static constexpr float FlashSeconds = 0.1f;

    DamageEffectPlayer() = default;
    DamageEffectPlayer(const DamageEffectPlayer& other)
        : CustomMonoBehaviour(other), _battlePartyMember(other._battlePartyMember), _spriteRenderer(other._spriteRenderer),
          _damageEffect(other._damageEffect), _modifyEffectPosition(other._modifyEffectPosition) {}

    void SetParts(BattlePartyMember* member, engine::SpriteRenderer* spriteRenderer,
                  Utility::SimpleSpriteAnimator* damageEffect, bool modifyEffectPosition);
    void PlaySpriteEffect(bool force);
    bool IsPlaying() const { return _isPlaying; }

protected:
    void Awake() override;

private:
    engine::Task<> Flash(engine::CancellationToken token);

    engine::Ref<BattlePartyMember> _battlePartyMember;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<Utility::SimpleSpriteAnimator> _damageEffect;
    bool _modifyEffectPosition = false;
    bool _isPlaying = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
