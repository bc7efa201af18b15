#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Main {

// Lets real time run on in the records: a tick at once, then every `_interval` seconds, and one
// more on every return to the foreground, each applying the time since the last stamp.
class TimeProgressor : public CustomMonoBehaviour {
public:
    void SetInterval(float seconds) { _interval = seconds; }
    float interval() const { return _interval; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    float _interval = 1.0f;
};

} // namespace Korvane::Scripts::Scenes::Main
