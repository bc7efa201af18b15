#pragma once

#include <memory>
#include <vector>

namespace Korvane::Vellicor {

namespace TalkEventControls {
class TalkEventControl;
}

// What the player plays: the controls of one event and how the stage frames them.
class TalkEvent {
public:
    struct Settings {
        bool BackScreenEnabled = true;
        bool ControlButtonsEnabled = true;
        bool StopBgmWhenFinish = false;
    };
    using ControlList = std::vector<std::shared_ptr<const TalkEventControls::TalkEventControl>>;

    explicit TalkEvent(ControlList controls) : _controls(std::move(controls)) {}

    const ControlList& Controls() const { return _controls; }
    const Settings& EventSettings() const { return _settings; }
    void SetEventSettings(Settings settings) { _settings = settings; }

private:
    ControlList _controls;
    Settings _settings;
};

} // namespace Korvane::Vellicor
