#pragma once

#include "collecting/battle/Health.h"
#include "engine/ui/Slider.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The hit-point bar over a soldier or a monster; hidden once empty.
class HealthGauge : public CustomMonoBehaviour {
public:
    HealthGauge() = default;
    HealthGauge(const HealthGauge& other) : CustomMonoBehaviour(other), _health(other._health), _slider(other._slider) {}

    void SetParts(Health* health, engine::Slider* slider);
    // Finds the slider among the children and the health on the parent objects, where unset.
    void FindParts();

protected:
    void Awake() override;

private:
    void Show(HitPoint current, HitPoint max);

    engine::Ref<Health> _health;
    engine::Ref<engine::Slider> _slider;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
