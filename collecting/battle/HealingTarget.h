#pragma once

#include "data/rules/Rate.h"
#include "engine/rx/Subject.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Where a healing circle's heal reaches a soldier; passes it on only while enabled.
class HealingTarget : public CustomMonoBehaviour {
public:
    HealingTarget() = default;
    HealingTarget(const HealingTarget& other) : CustomMonoBehaviour(other), _isEnable(other._isEnable) {}

    engine::Observable<Common::Rate> OnHeal() const { return _onHeal.AsObservable(); }
    void Enable() { _isEnable = true; }
    void Disable() { _isEnable = false; }
    bool IsEnabled() const { return _isEnable; }
    void Heal(Common::Rate rate) {
        if (_isEnable) _onHeal.OnNext(rate);
    }

private:
    engine::Subject<Common::Rate> _onHeal;
    bool _isEnable = true;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
