#pragma once

#include "engine/task/Task.h"

namespace Korvane::Marquet {

// The game's front to its backend. Until the login lands the device is never logged in, so no
// uploaded backup can be found taken over.
class MarquetServerSystem {
public:
    MarquetServerSystem() = delete;

    // True when the backup of the stored pass code was taken over on another device.
    static engine::Task<bool> CheckBackupTransferred() { co_return false; }
};

} // namespace Korvane::Marquet
