#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

// The labels that rise from a speed-up tap: the seconds each skip took (a bigger one for a
// critical skip), or the lack of energy. Labels of one tap scatter around it.
class MakingSkipTimeDisplayer : public CustomMonoBehaviour {
public:
    static constexpr double NearSeconds = 0.2;
    static constexpr float Scatter = 200;
    static constexpr float Lift = 50;
    static constexpr float Rise = 80;
    static constexpr float Seconds = 1;
    static constexpr float CriticalGrow = 0.1f;

    MakingSkipTimeDisplayer() = default;
    MakingSkipTimeDisplayer(const MakingSkipTimeDisplayer&) = default;

    void SetParts(engine::Label* timeLabel, engine::Label* criticalTimeLabel);

protected:
    void Awake() override;

private:
    void ShowSkip(engine::Vector2 position, int skipTime, bool isCritical);
    void ShowLowEnergy(engine::Vector2 position);
    engine::Label* Copy(const engine::Label* from, engine::Vector3 at, const std::string& text);
    void Float(engine::Label* label);

    engine::Ref<engine::Label> _timeLabel;
    engine::Ref<engine::Label> _criticalTimeLabel;
    double _lastTapDate = -1e18;
};

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
