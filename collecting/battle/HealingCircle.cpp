/*
 * Keeps a list of targets inside the trigger and, on each interval tick, heals them for one
 * payment of energy. The cost is the same for one target or five, and a full pool of 100 at 5 a
 * tick lasts 20 ticks, about 2 s.
 */
#include "collecting/battle/HealingCircle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/rx/Timers.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void HealingCircle::Awake() {
    engine::Interval(HealInterval).Subscribe([this](int64_t) { HealIfPossible(); }).AddTo(this);
}

int HealingCircle::TargetCount() const {
    return static_cast<int>(std::count_if(_healingTargets.begin(), _healingTargets.end(), [](const auto& t) { return static_cast<bool>(t); }));
}

void HealingCircle::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* target = other ? other->gameObject()->GetComponent<HealingTarget>() : nullptr;
    if (!target) return;
    for (const auto& listed : _healingTargets) {
        // Listed twice, a target would be healed twice a tick.
        if (listed.get() == target) return;
    }
    _healingTargets.emplace_back(target);
}

void HealingCircle::OnTriggerExit2D(engine::Collider2D* other) {
    auto* target = other ? other->gameObject()->GetComponent<HealingTarget>() : nullptr;
    // Also drops entries whose object is gone.
    std::erase_if(_healingTargets, [target](const auto& t) { return !t || t.get() == target; });
}

void HealingCircle::HealIfPossible() {
    std::erase_if(_healingTargets, [](const auto& t) { return !t; });
    if (_healingTargets.empty() || !_healingEnergy || !_healingEnergy->CanHeal()) return;
    // With every target disabled, no energy is spent.
    const bool anyEnabled = std::any_of(_healingTargets.begin(), _healingTargets.end(), [](const auto& t) { return t->IsEnabled(); });
    if (!anyEnabled) return;
    // Iterates a copy, since a heal runs subscribers that could change the list.
    const auto targets = _healingTargets;
    for (const auto& t : targets) {
        if (t) t->Heal(Common::Rate::FromValue(HealRate));
    }
    _healingEnergy->Consume();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
