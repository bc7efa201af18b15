#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SimpleSpriteAnimator.h"

namespace Korvane::Scripts::Scenes::Common {

// The frames of a party member in battle, one list per state, over a sprite frame animator.
class PartyMemberAnimator : public CustomMonoBehaviour {
public:
    enum class State { WalkRight = 0, Attack = 1, Guarding = 2, Guard = 3, WalkLeft = 4 };

    void SetAnimator(Utility::SimpleSpriteAnimator* animator) { _animator = animator; }
    void SetSprites(State state, const Utility::SpriteList& sprites) { _sprites[Index(state)] = sprites; }
    // Plays the state's frames from the first, repeating, at `speed` times game time.
    void Play(State state, float speed);
    // Plays until the last frame first shows, then stops on the design-time sprite.
    engine::Task<> PlayOneShot(State state, float speed, engine::CancellationToken token);
    void Stop();
    State GetCurrentState() const { return _currentState; }

private:
    static size_t Index(State state) { return static_cast<size_t>(state); }

    engine::Ref<Utility::SimpleSpriteAnimator> _animator;
    State _currentState = State::WalkRight;
    std::array<Utility::SpriteList, 5> _sprites;
};

} // namespace Korvane::Scripts::Scenes::Common
