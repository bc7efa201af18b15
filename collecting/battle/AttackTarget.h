#pragma once

#include "collecting/battle/Attack.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "engine/rx/Subject.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// What can be damaged.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual engine::Observable<Attack*> OnHit() const = 0;
};

// The trigger a shot must reach. A shot hits only the one target it was fired at, and only when
// its side matches; the shot's collider object is destroyed on the hit.
class AttackTarget : public CustomMonoBehaviour, public engine::ITriggerHandler2D, public IDamageable {
public:
    AttackTarget() = default;
    explicit AttackTarget(Attack::TargetType acceptType) : _acceptType(acceptType) {}
    AttackTarget(const AttackTarget& other)
        : CustomMonoBehaviour(other), engine::ITriggerHandler2D(other), IDamageable(other),
          _acceptType(other._acceptType), _isEnable(other._isEnable) {}

    engine::Observable<Attack*> OnHit() const override { return _onHit.AsObservable(); }
    void Enable() { _isEnable = true; }
    void Disable() { _isEnable = false; }
    bool IsEnabled() const { return _isEnable; }
    Attack::TargetType AcceptType() const { return _acceptType; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    Attack::TargetType _acceptType = Attack::TargetType::Party;
    engine::Subject<Attack*> _onHit;
    bool _isEnable = true;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
