#pragma once

#include "data/master/ItemData.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// An item cell's way to its sales bonus (or its upgrade, in the upgrade colour): a gauge and
// "sold/norm", both gone once the bonus is complete. A norm of 0 shows a full gauge.
class BonusNormDisplayer : public CustomMonoBehaviour {
public:
    BonusNormDisplayer() = default;
    BonusNormDisplayer(const BonusNormDisplayer&) = default;

    // Template data.
    void SetParts(engine::Slider* gauge, engine::Label* normLabel) {
        _gauge = gauge;
        _normLabel = normLabel;
    }

    void Display(const MasterData::ItemData& item);

private:
    engine::Ref<engine::Slider> _gauge;
    engine::Ref<engine::Label> _normLabel;
};

} // namespace Korvane::Scripts::Scenes::Store
