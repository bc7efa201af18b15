#pragma once

#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes {

// The first game code of a launch, run once before the first scene loads. Never placed on an
// object.
class AppEntryPoint : public CustomMonoBehaviour {
public:
    // Loads the save file of the data folder (a first launch starts from the defaults) and sets
    // the frame rate: 30 with power saving, else 60. The asset root and the data folder must be
    // set before: the save records read the master tables.
    static void Entry();
};

} // namespace Korvane::Scripts::Scenes
