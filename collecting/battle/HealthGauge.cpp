/*
 * Shows health as a fraction on a slider. A change to either the current or the maximum hit points
 * leads to the same redraw, which reads the other value from the health itself. Parts set
 * beforehand win over those searched for on waking.
 */
#include "collecting/battle/HealthGauge.h"

#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void HealthGauge::SetParts(Health* health, engine::Slider* slider) {
    _health = health;
    _slider = slider;
}

void HealthGauge::FindParts() {
    if (!_slider) _slider = GetComponentInChildren<engine::Slider>(true);
    if (!_health) _health = GetComponentInParent<Health>(true);
}

void HealthGauge::Awake() {
    FindParts();
    if (_slider) {
        _slider->SetMinValue(0);
        _slider->SetMaxValue(1);
    }
    if (!_health) return;
    _health->Current().Subscribe([this](HitPoint current) { Show(current, _health->Max().Value()); }).AddTo(this);
    _health->Max().Subscribe([this](HitPoint max) { Show(_health->Current().Value(), max); }).AddTo(this);
}

void HealthGauge::Show(HitPoint current, HitPoint max) {
    // With a maximum of 0 there is no fraction to show, so the slider keeps its last state.
    if (!_slider || max.Value() <= 0) return;
    const float value = static_cast<float>(current.Value()) / static_cast<float>(max.Value());
    _slider->SetValue(value);
    // 30 of 120 shows as 0.25; a heal from 0 switches the bar on again.
    _slider->gameObject()->SetActive(value > 0);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
