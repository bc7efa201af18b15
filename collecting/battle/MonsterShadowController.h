/*
 * Ties a shadow sprite to a monster's death: the parts are handed in first, then Awake subscribes,
 * and the two constants time the fade.
 */
#pragma once

#include "collecting/battle/Monster.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A monster's shadow fades after the monster itself has begun to.
class MonsterShadowController : public CustomMonoBehaviour {
public:
    static constexpr float WaitSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.5f;

    MonsterShadowController() = default;
    // Copies only the references; the copy makes its own subscription in its own Awake.
    MonsterShadowController(const MonsterShadowController& other)
        : CustomMonoBehaviour(other), _monster(other._monster), _shadow(other._shadow) {}

    // Call before Awake, which does nothing without a monster.
    void SetParts(Monster* monster, engine::SpriteRenderer* shadow);

protected:
    void Awake() override;

private:
    engine::Ref<Monster> _monster;
    engine::Ref<engine::SpriteRenderer> _shadow;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
