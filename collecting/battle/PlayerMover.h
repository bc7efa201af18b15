#pragma once

#include "collecting/battle/IController.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party {

// Tap to move: the player character walks to where the screen was touched, while the battle
// lets it. A tap while it may not is dropped, not kept for later.
class PlayerMover : public CustomMonoBehaviour, public IController {
public:
    static constexpr float Speed = 1000.0f;

    PlayerMover() = default;
    PlayerMover(const PlayerMover& other) : CustomMonoBehaviour(other), IController(other) {}

    void Enable() override { _isControllable = true; }
    void Disable() override { _isControllable = false; }
    bool IsControllable() const override { return _isControllable; }
    void MoveToPosition(engine::Vector3 world);

protected:
    void Update() override;

private:
    engine::TweenHandle _tween;
    bool _isControllable = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party
