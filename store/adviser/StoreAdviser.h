#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/animation/SpriteCharacterAnimator.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

class AdviserMenuWindow;

// The player's guide in the store: a tap (once the tutorial is over) opens her menu, a balloon
// over her head says something is new, and in a fever she dances between three spots.
class StoreAdviser : public CustomMonoBehaviour {
public:
    static constexpr float ActionDuration = 0.224f;
    static constexpr float JumpPower = 50;
    static constexpr float BalloonJumpPower = 100;
    static constexpr int SparkleFrame = 2;

    StoreAdviser() = default;
    StoreAdviser(const StoreAdviser& other);

    bool IsWindowOpen() const { return _isWindowOpen.Value(); }
    engine::Observable<bool> IsWindowOpenAsObservable() const { return _isWindowOpen.AsObservable(); }

    AdviserMenuWindow* OpenWindow();
    void StartDancing();
    void StopDancing();
    void UpdateMessageBalloon();
    bool IsDancing() const { return _isDancing; }

    struct Parts {
        engine::SpriteRenderer* sprite;
        Common::SpriteCharacterAnimator* animator;
        engine::ParticleSystem* kirakiraEffect;
        UI::CustomButton* menuButton;
        engine::GameObject* messageBalloon;
    };
    void SetParts(const Parts& parts);
    // Where her menu opens: the store's window layer on its canvas. Her own parent (the store's
    // world) when none is set, which draws only windows that bring their own canvas.
    void SetWindowParent(engine::Transform* parent) { _windowParent = parent; }

    UI::CustomButton* menuButton() const { return _menuButton.get(); }
    engine::GameObject* messageBalloon() const { return _messageBalloon.get(); }
    engine::SpriteRenderer* sprite() const { return _sprite.get(); }
    engine::ParticleSystem* kirakiraEffect() const { return _kirakiraEffect.get(); }
    engine::Vector3 defaultPosition() const { return _defaultPosition; }
    engine::Vector3 leftPosition() const { return _leftPosition; }
    engine::Vector3 centerPosition() const { return _centerPosition; }
    engine::Vector3 rightPosition() const { return _rightPosition; }

protected:
    void Awake() override;

private:
    engine::TweenHandle JumpTo(engine::Vector3 position);
    void PlayDancingTween();
    void CheckFinish();
    void Turn();
    static engine::Task<> DoDanceTurn(engine::Ref<StoreAdviser> self, float duration);
    void DoBalloonJump(float duration);

    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<Common::SpriteCharacterAnimator> _animator;
    engine::Ref<engine::ParticleSystem> _kirakiraEffect;
    engine::Ref<UI::CustomButton> _menuButton;
    engine::Ref<engine::GameObject> _messageBalloon;
    engine::Ref<engine::Transform> _windowParent;
    engine::ReactiveProperty<bool> _isWindowOpen{false};
    engine::Vector3 _defaultPosition{}, _leftPosition{}, _centerPosition{}, _rightPosition{};
    engine::Sequence _danceTween;
    bool _isToStopDancing = false;
    // From the fever's start until she is back on her spot: the first jump included.
    bool _isDancing = false;
};

} // namespace Korvane::Scripts::Scenes::Store
