#pragma once

#include <string_view>

#include "foundation/audio/Bgm.h"

namespace Korvane::Scripts::Scenes::Common::Audio {

class BgmExtension {
public:
    BgmExtension() = delete;

    // The clip's file name under "Audios/Bgm/"; "none" for None and "" for a value that is no id.
    static std::string_view GetName(Bgm bgm);
};

} // namespace Korvane::Scripts::Scenes::Common::Audio
