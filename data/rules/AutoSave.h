#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Main {

// Keeps the state of a player who leaves: going to the background (after the tutorial) starts
// the store's background sale, saves and schedules the sold-out notice; coming back withdraws
// the notice. There is no other quit save.
class AutoSave : public CustomMonoBehaviour {
protected:
    void OnApplicationPause(bool paused) override;
};

} // namespace Korvane::Scripts::Scenes::Main
