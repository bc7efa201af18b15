/*
 * Links an attack target to a feedback player: the parts are handed over first, then Awake
 * subscribes to the target's hits.
 */
#pragma once

#include "collecting/battle/AttackTarget.h"
#include "engine/tween/FeedbackPlayer.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Shakes a soldier or a monster at every hit it takes.
class DamageShaker : public CustomMonoBehaviour {
public:
    DamageShaker() = default;
    // Takes over the two references but no subscription; a copy makes its own in Awake.
    DamageShaker(const DamageShaker& other)
        : CustomMonoBehaviour(other), _attackTarget(other._attackTarget), _mmfPlayer(other._mmfPlayer) {}

    void SetParts(AttackTarget* attackTarget, engine::FeedbackPlayer* player);

protected:
    void Awake() override;

private:
    engine::Ref<AttackTarget> _attackTarget;
    engine::Ref<engine::FeedbackPlayer> _mmfPlayer;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
