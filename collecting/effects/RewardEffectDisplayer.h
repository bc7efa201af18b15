#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// Tells which quest reward bonus waits to take effect; hidden when none does. It keeps listening
// while hidden.
class RewardEffectDisplayer : public CustomMonoBehaviour {
public:
    void SetLabel(engine::Label* label) { _label = label; }
    void DisplayRewardEffect();
    engine::Label* label() const { return _label.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _label;
};

} // namespace Korvane::Scripts::Scenes::Store
