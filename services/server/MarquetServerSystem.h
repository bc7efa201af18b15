#pragma once

#include <functional>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Marquet::Server {

// The game backend as start-up sees it. Until the backend client is wired in the answers are
// those of a device that is not logged in: the login fails at once, the backend is unusable and
// no backup counts as taken over.
class MarquetServerSystem : public SingletonBase<MarquetServerSystem> {
public:
    // Where the answers come from; each member left empty answers as offline.
    struct Backend {
        std::function<engine::Task<bool>(engine::CancellationToken)> login;
        std::function<engine::Task<bool>()> checkBackupTransferred;
        std::function<bool()> isUnusable;
    };

    MarquetServerSystem() = default;

    // The logged-in state after the attempt.
    engine::Task<bool> Login(engine::CancellationToken token);
    bool IsUnusable() const;
    // Whether the backup this device uploaded last was taken over on another device.
    engine::Task<bool> CheckBackupTransferred();

    void SetBackend(Backend backend) { _backend = std::move(backend); }

private:
    Backend _backend;
    bool _isLoggedIn = false;
};

} // namespace Korvane::Marquet::Server
