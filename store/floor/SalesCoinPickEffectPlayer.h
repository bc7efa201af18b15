#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/SalesCoinPickMessage.h"

namespace Korvane::Scripts::Scenes::Store::Coins {

// Shows a picked coin's value rising from where it was picked.
class SalesCoinPickEffectPlayer : public CustomMonoBehaviour {
public:
    static constexpr const char* TextFormat = "{0}<size=-8>G</size>";

    SalesCoinPickEffectPlayer() = default;
    SalesCoinPickEffectPlayer(const SalesCoinPickEffectPlayer& other)
        : CustomMonoBehaviour(other), _original(other._original) {}

    // Template part: the floating text, a child of this player's world-space canvas.
    void SetOriginal(engine::Label* original) { _original = original; }

    void OnSalesCoinPick(const SalesCoinPickMessage& message);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _original;
};

} // namespace Korvane::Scripts::Scenes::Store::Coins
