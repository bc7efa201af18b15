#pragma once

#include "engine/rx/Disposable.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// Watches a running fever for its end, each frame, and only while one may be running.
class FeverTimer : public CustomMonoBehaviour {
public:
    FeverTimer() = default;
    FeverTimer(const FeverTimer&) : CustomMonoBehaviour() {}

    void StartTimer();
    bool IsRunning() const { return _isRunning; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Disposable _timerDisposable;
    bool _isRunning = false;
};

} // namespace Korvane::Scripts::Scenes::Store
