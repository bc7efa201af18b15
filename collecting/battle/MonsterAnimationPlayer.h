#pragma once

#include <array>
#include <memory>

#include "data/master/MonsterData.h"
#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/animation/SimpleSpriteAnimator.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A monster's poses on its frame animator; an attack or damage pose returns to idle after 0.5 s.
class MonsterAnimationPlayer {
public:
    enum class AnimationType : int { Idle = 0, Attack = 1, Damage = 2, Walk = 3, Dead = 4 };
    static constexpr float PoseSeconds = 0.5f;

    // Throws engine::KeyNotFoundException for an unknown monster.
    MonsterAnimationPlayer(int monsterId, Utility::SimpleSpriteAnimator* animator);
    MonsterAnimationPlayer(const MonsterAnimationPlayer&) = delete;
    MonsterAnimationPlayer& operator=(const MonsterAnimationPlayer&) = delete;
    ~MonsterAnimationPlayer() { Dispose(); }

    // Whether a monster in pose `from` may take pose `to`; a `from` outside the poses throws
    // std::out_of_range.
    static bool CanChange(AnimationType from, AnimationType to);
    void Play(AnimationType type);
    // Drops a pending return to idle.
    void Dispose();
    AnimationType CurrentAnimationType() const { return _currentAnimationType; }
    const Utility::SpriteList& Sprites(AnimationType type) const { return _animationSprites[Index(type)]; }

private:
    static size_t Index(AnimationType type) { return static_cast<size_t>(type); }
    engine::Task<> ReturnToIdle(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    AnimationType _currentAnimationType = AnimationType::Idle;
    engine::Ref<Utility::SimpleSpriteAnimator> _animator;
    const MasterData::MonsterData* _monsterData = nullptr;
    std::array<Utility::SpriteList, 5> _animationSprites;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
