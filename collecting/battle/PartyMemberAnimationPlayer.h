#pragma once

#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/PartyMemberAnimator.h"

namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party {

// A soldier's moves on its animator: walking, standing, striking and guarding loop or play once
// and hand over to the next.
class PartyMemberAnimationPlayer : public CustomMonoBehaviour {
public:
    enum class AnimationType : int { None = 0, Walk = 1, Idle = 2, Attack = 3, Guarding = 4, Guard = 5, Dead = 6 };
    static const std::map<AnimationType, float> TypeToSpeed;

    PartyMemberAnimationPlayer() = default;
    PartyMemberAnimationPlayer(const PartyMemberAnimationPlayer& other)
        : CustomMonoBehaviour(other), _characterId(other._characterId), _animator(other._animator) {}

    void SetParts(int characterId, Common::PartyMemberAnimator* animator);
    // `None` or a value outside the moves throws std::out_of_range naming "animationType".
    void Play(AnimationType animationType);
    AnimationType CurrentAnimationType() const { return _currentAnimationType; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayOneShot(Common::PartyMemberAnimator::State state, float speed, AnimationType next,
                               engine::CancellationToken token);
    void Cancel();

    int _characterId = 0;
    engine::Ref<Common::PartyMemberAnimator> _animator;
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    AnimationType _currentAnimationType = AnimationType::None;
};

} // namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party
