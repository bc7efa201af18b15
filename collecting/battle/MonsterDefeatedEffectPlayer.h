/*
 * Declares an effect that needs a monster and its sprite renderer, and that starts from the
 * monster's death event instead of a call from outside.
 */
#pragma once

#include "collecting/battle/Monster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A defeated monster lights up and fades away.
class MonsterDefeatedEffectPlayer : public CustomMonoBehaviour {
public:
    // Together with the fade the effect lasts 0.8 s.
    static constexpr float WaitSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.5f;

    MonsterDefeatedEffectPlayer() = default;
    // Only the references are copied; the subscription is made in Awake for each instance.
    MonsterDefeatedEffectPlayer(const MonsterDefeatedEffectPlayer& other)
        : CustomMonoBehaviour(other), _monster(other._monster), _spriteRenderer(other._spriteRenderer) {}

    void SetParts(Monster* monster, engine::SpriteRenderer* spriteRenderer);

protected:
    void Awake() override;

private:
    engine::Task<> Play(engine::CancellationToken token);

    engine::Ref<Monster> _monster;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
