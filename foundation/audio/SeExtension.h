#pragma once

#include <string_view>

#include "foundation/audio/Se.h"

namespace Korvane::Scripts::Scenes::Common::Audio {

class SeExtension {
public:
    SeExtension() = delete;

    // The clip's file name under "Audios/Se/"; "" for None and for a value that is no id.
    static std::string_view GetName(Se se);
};

} // namespace Korvane::Scripts::Scenes::Common::Audio
