/*
 * Hands the frame list of a battle state to the sprite frame animator, and can wait for one pass
 * before stopping.
 */
#include "foundation/animation/PartyMemberAnimator.h"

#include "engine/rx/FirstAsync.h"

namespace Korvane::Scripts::Scenes::Common {

void PartyMemberAnimator::Play(State state, float speed) {
    _currentState = state;
    if (!_animator) return;
    _animator->SetSprites(_sprites[Index(state)]);
    _animator->SetSpeed(speed);
    _animator->Play();
}

engine::Task<> PartyMemberAnimator::PlayOneShot(State state, float speed, engine::CancellationToken token) {
    Play(state, speed);
    if (!_animator) co_return;
    // The component may be destroyed during the wait, so a Ref is kept and tested before Stop.
    engine::Ref<PartyMemberAnimator> self = this;
    co_await engine::FirstAsync(_animator->OnFinish(), token);
    if (self) self->Stop();
}

void PartyMemberAnimator::Stop() {
    if (_animator) _animator->Stop();
}

} // namespace Korvane::Scripts::Scenes::Common
