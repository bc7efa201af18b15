/*
 * Joins a monster, a sprite animator and a pose player. The player is made late, because it loads
 * its sprites by monster id and that is known only once the monster is initialized.
 */
#pragma once

#include <memory>

#include "collecting/battle/Monster.h"
#include "collecting/battle/MonsterAnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Turns a monster's events into its poses, from the frame the monster is first set up.
class MonsterAnimationController : public engine::Component {
public:
    MonsterAnimationController() = default;
    // The player is left out, so a copy builds its own for its own monster.
    MonsterAnimationController(const MonsterAnimationController& other)
        : engine::Component(other), _monster(other._monster), _animator(other._animator) {}

    void SetParts(Monster* monster, Utility::SimpleSpriteAnimator* animator);
    // Null until the first update that finds the monster set up.
    MonsterAnimationPlayer* GetAnimationPlayer() const { return _animationPlayer.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<Monster> _monster;
    engine::Ref<Utility::SimpleSpriteAnimator> _animator;
    std::unique_ptr<MonsterAnimationPlayer> _animationPlayer;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
