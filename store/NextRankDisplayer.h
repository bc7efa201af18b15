#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// The way to the next rank: the rank and its title, then total sales and popularity against what
// the next rank asks, as fractions and gauges.
class NextRankDisplayer : public CustomMonoBehaviour {
public:
    NextRankDisplayer() = default;
    NextRankDisplayer(const NextRankDisplayer&) = default;

    // Template data.
    void SetParts(engine::Label* rankLabel, engine::Label* rankTitleLabel, engine::Label* salesLabel,
                  engine::Label* popularityLabel, engine::Slider* salesGauge, engine::Slider* popularityGauge) {
        _rankLabel = rankLabel;
        _rankTitleLabel = rankTitleLabel;
        _salesLabel = salesLabel;
        _popularityLabel = popularityLabel;
        _salesGauge = salesGauge;
        _popularityGauge = popularityGauge;
    }

    void UpdateDisplay();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _rankLabel;
    engine::Ref<engine::Label> _rankTitleLabel;
    engine::Ref<engine::Label> _salesLabel;
    engine::Ref<engine::Label> _popularityLabel;
    engine::Ref<engine::Slider> _salesGauge;
    engine::Ref<engine::Slider> _popularityGauge;
};

} // namespace Korvane::Scripts::Scenes::Store
