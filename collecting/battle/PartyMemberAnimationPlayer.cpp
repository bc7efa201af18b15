/*
 * Loads a character's frames into its animator in Awake and then plays one move at a time through
 * Play. Walking, standing, guarding and dying loop, while an attack or a guard plays once and then
 * calls Play again with its follow-up. The current type and the cancellation source are shared by
 * these paths: each new move cancels the one before, so an old one-shot cannot replace it later.
 */
#include "collecting/battle/PartyMemberAnimationPlayer.h"

#include <stdexcept>
#include <string>

#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party {

using State = Common::PartyMemberAnimator::State;

// Play looks its speed up with at(), so a new animation type needs an entry here or that call
// throws.
const std::map<PartyMemberAnimationPlayer::AnimationType, float> PartyMemberAnimationPlayer::TypeToSpeed = {
    {AnimationType::None, 1.0f},   {AnimationType::Walk, 1.25f},    {AnimationType::Idle, 1.25f}, {AnimationType::Attack, 2.0f},
    {AnimationType::Guarding, 1.0f}, {AnimationType::Guard, 1.5f}, {AnimationType::Dead, 1.0f},
};

namespace {
// Both ends are included: character 7 with "right", 1 and 4 asks for battler_7_right_1 to
// battler_7_right_4.
Utility::SpriteList Frames(int characterId, const char* move, int from, int to) {
    Utility::SpriteList list;
    for (int i = from; i <= to; ++i)
        list.push_back(Utility::SpriteManager::GetAtlasSprite("battler_" + std::to_string(characterId) + "_" + move + "_" + std::to_string(i)));
    return list;
}
} // namespace

// Both values are read in Awake to load the frames, so they must be set before it.
void PartyMemberAnimationPlayer::SetParts(int characterId, Common::PartyMemberAnimator* animator) {
    _characterId = characterId;
    _animator = animator;
}

void PartyMemberAnimationPlayer::Awake() {
    if (!_animator) return;
    _animator->SetSprites(State::WalkRight, Frames(_characterId, "right", 1, 4));
    _animator->SetSprites(State::Attack, Frames(_characterId, "attack", 1, 4));
    // The first guard frame is the held pose; frames 2 to 4 form the one-shot played on a block.
    _animator->SetSprites(State::Guarding, Frames(_characterId, "guard", 1, 1));
    _animator->SetSprites(State::Guard, Frames(_characterId, "guard", 2, 4));
    _animator->SetSprites(State::WalkLeft, Frames(_characterId, "left", 1, 4));
}

void PartyMemberAnimationPlayer::OnDestroy() { Cancel(); }

void PartyMemberAnimationPlayer::Cancel() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

void PartyMemberAnimationPlayer::Play(AnimationType animationType) {
    // Asking for the running move again does not restart it, so a second Attack during an attack
    // is dropped.
    if (animationType == _currentAnimationType) return;
    if (animationType <= AnimationType::None || animationType > AnimationType::Dead) throw std::out_of_range("animationType");
    // The old one-shot is cancelled before the new source exists, so it sees its own token
    // cancelled and does not hand over.
    Cancel();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    _currentAnimationType = animationType;
    const float speed = TypeToSpeed.at(animationType);
    auto loop = [&](State state) {
        if (_animator) _animator->Play(state, speed);
    };
    switch (animationType) {
    // Standing uses the same frames and speed as walking, so the two look alike but count as
    // different types.
    case AnimationType::Walk:
    case AnimationType::Idle: loop(State::WalkRight); break;
    case AnimationType::Guarding: loop(State::Guarding); break;
    case AnimationType::Dead: loop(State::WalkLeft); break;
    case AnimationType::Attack:
        PlayOneShot(State::Attack, speed, AnimationType::Idle, _cancellationTokenSource->Token()).Forget();
        break;
    case AnimationType::Guard:
        PlayOneShot(State::Guard, speed, AnimationType::Guarding, _cancellationTokenSource->Token()).Forget();
        break;
    case AnimationType::None: break;
    }
}

// The token is taken by value, since the member source may be replaced while this waits.
engine::Task<> PartyMemberAnimationPlayer::PlayOneShot(State state, float speed, AnimationType next, engine::CancellationToken token) {
    if (!_animator) co_return;
    co_await _animator->PlayOneShot(state, speed, token);
    // A newer Play or the destruction of the component may have come during the wait; going on
    // would overwrite the newer move.
    if (token.IsCancellationRequested()) co_return;
    Play(next);
}

} // namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party
