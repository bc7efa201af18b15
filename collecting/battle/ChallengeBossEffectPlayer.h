/*
 * Links a monster's state to the outline on its sprite. SetParts supplies both before Awake, which
 * already touches the renderer; the monster is first read a frame later.
 */
#pragma once

#include "collecting/battle/Monster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A rippling outline on a monster of a dungeon played in challenge mode, until it dies.
class ChallengeBossEffectPlayer : public CustomMonoBehaviour {
public:
    // Distortion values for a sprite at scale 1; larger sprites get proportionally smaller ones.
    static constexpr float OutlineDistortionAmountDefaultValue = 0.05f;
    static constexpr float OutlineDistortionScrollSpeedYDefaultValue = -0.1f;

    ChallengeBossEffectPlayer() = default;
    // Only the references are copied; the copy starts its own check in its own Awake.
    ChallengeBossEffectPlayer(const ChallengeBossEffectPlayer& other)
        : CustomMonoBehaviour(other), _monster(other._monster), _spriteRenderer(other._spriteRenderer) {}

    void SetParts(Monster* monster, engine::SpriteRenderer* spriteRenderer);

protected:
    void Awake() override;

private:
    engine::Task<> SetupNextFrame(engine::CancellationToken token);
    void SetOutline(bool on);

    engine::Ref<Monster> _monster;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
