#pragma once

#include "collecting/battle/AttackPower.h"
#include "collecting/battle/Monster.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A damage number that rises over a monster. The battle never shows one: nothing calls Show.
class DamageIndicator : public CustomMonoBehaviour {
public:
    static constexpr float RiseUnits = 100.0f;
    static constexpr float RiseSeconds = 0.7f;
    static constexpr float PulseScale = 1.25f;

    DamageIndicator() = default;
    DamageIndicator(const DamageIndicator& other)
        : CustomMonoBehaviour(other), _labelOriginal(other._labelOriginal), _monster(other._monster) {}

    void SetParts(engine::Label* labelOriginal, Monster* monster);
    // A copy of the label beside the template's, showing a fresh draw of `power`; gone when faded.
    engine::Label* Show(AttackPower power, engine::Vector2 offset);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _labelOriginal;
    engine::Ref<Monster> _monster;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
