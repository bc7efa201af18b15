/*
 * Maps a character's state to a frame list and hands that list to a frame animator. SetSprites or
 * one of the methods built on it fills the lists first; Play then records the state, gives the
 * animator that state's list and starts it. Filling a list does not touch the animator, so new
 * sprites show only from the next Play.
 */
#pragma once

#include <array>

#include "data/rules/PlayerLooksType.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/AnimationSprites.h"
#include "foundation/animation/CharacterAnimatorState.h"

namespace Korvane::Scripts::Scenes::Common {

// One frame list per walking direction over a frame animator; playing a state shows its list.
// `FillsIdle`: whether a character's idle list is filled from its first down frame.
template <class TFrameAnimator, bool FillsIdle>
class CharacterAnimator : public CustomMonoBehaviour {
public:
    void SetAnimator(TFrameAnimator* animator) { _animator = animator; }
    TFrameAnimator* animator() const { return _animator.get(); }

    // Stores a copy of the list. The state is used unchecked as an array index, so it must be one
    // of the enum's values.
    void SetSprites(CharacterAnimatorState state, const SpriteList& sprites) { List(state) = sprites; }
    const SpriteList& GetSprites(CharacterAnimatorState state) const {
        return _sprites[static_cast<size_t>(state)];
    }

    void SetSpritesByCharacterId(int characterId) {
        // When FillsIdle is false the idle list is left as it was, empty unless SetSprites filled
        // it.
        if constexpr (FillsIdle) SetSprites(CharacterAnimatorState::Idle, CharacterAnimationSprites::GetIdleSprites(characterId));
        SetSprites(CharacterAnimatorState::WalkUp, CharacterAnimationSprites::GetUpSprites(characterId));
        SetSprites(CharacterAnimatorState::WalkDown, CharacterAnimationSprites::GetDownSprites(characterId));
        SetSprites(CharacterAnimatorState::WalkLeft, CharacterAnimationSprites::GetLeftSprites(characterId));
        SetSprites(CharacterAnimatorState::WalkRight, CharacterAnimationSprites::GetRightSprites(characterId));
    }
    // Leaves the idle list alone, so one set earlier for a character stays in place.
    void SetSpritesByPlayerId(Korvane::Scripts::Scenes::Common::PlayerLooksType looks) {
        const int id = looks.IntValue();
        SetSprites(CharacterAnimatorState::WalkUp, PlayerAnimationSprites::GetUpSprites(id));
        SetSprites(CharacterAnimatorState::WalkDown, PlayerAnimationSprites::GetDownSprites(id));
        SetSprites(CharacterAnimatorState::WalkLeft, PlayerAnimationSprites::GetLeftSprites(id));
        SetSprites(CharacterAnimatorState::WalkRight, PlayerAnimationSprites::GetRightSprites(id));
    }
    void SetSpritesAdviser() {
        SetSprites(CharacterAnimatorState::WalkUp, AdviserAnimationSprites::GetUpSprites());
        SetSprites(CharacterAnimatorState::WalkDown, AdviserAnimationSprites::GetDownSprites());
        SetSprites(CharacterAnimatorState::WalkLeft, AdviserAnimationSprites::GetLeftSprites());
        SetSprites(CharacterAnimatorState::WalkRight, AdviserAnimationSprites::GetRightSprites());
    }

    void Play(CharacterAnimatorState state) {
        // Recorded before the animator check, so GetCurrentState gives the last requested state
        // even with no animator attached.
        _currentState = state;
        if (!_animator) return;
        // The list goes in before Play, because FrameAnimator starts on the list it holds at that
        // moment.
        _animator->SetSprites(List(state));
        _animator->Play();
    }
    void Stop() {
        if (_animator) _animator->Stop();
    }
    CharacterAnimatorState GetCurrentState() const { return _currentState; }

private:
    SpriteList& List(CharacterAnimatorState state) { return _sprites[static_cast<size_t>(state)]; }

    engine::Ref<TFrameAnimator> _animator;
    CharacterAnimatorState _currentState = CharacterAnimatorState::Idle;
    // Indexed by the enum's value, so its size has to grow with the enum.
    std::array<SpriteList, 5> _sprites;
};

} // namespace Korvane::Scripts::Scenes::Common
