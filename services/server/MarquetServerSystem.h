#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/DateTime.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/SingletonBase.h"
#include "services/server/ServerSystem.h"

namespace Korvane::Marquet::Server {

// The one door to the game's backend: the device's user id, login, reachability, server time and
// the save transfer.
class MarquetServerSystem : public SingletonBase<MarquetServerSystem> {
public:
    MarquetServerSystem() = default;

    engine::Task<bool> Login(engine::CancellationToken token);
    bool IsUnusable() const;
    engine::Task<engine::DateTime> GetCurrentDate() { return _serverSystem.GetCurrentDate(); }
    bool IsLoggedIn() const { return _serverSystem.IsLoggedIn(); }

    engine::Task<bool> SendBackup();
    engine::Task<std::tuple<std::string, std::string, engine::DateTime>> ReceiveBackup(std::string passcode);
    engine::Task<bool> ConsumeBackup(std::string passcode) { return _serverSystem.ConsumeBackup(std::move(passcode)); }
    engine::Task<bool> CheckBackupTransferred();

    // The backend's address, from the build's settings.
    // Answers that stand in for the backend (tests of start-up); each member left empty asks the
    // backend itself.
    struct Backend {
        std::function<engine::Task<bool>(engine::CancellationToken)> login;
        std::function<engine::Task<bool>()> checkBackupTransferred;
        std::function<bool()> isUnusable;
    };
    void SetBackend(Backend backend) { _backend = std::move(backend); }

    void SetOrigin(std::string origin) { _serverSystem.Connection().SetOrigin(std::move(origin)); }
    Scripts::ServerSystem& serverSystem() { return _serverSystem; }

private:
    static void CreateUserIdIfNeeded();
    static std::string CreateUniqueId();
    static bool NetworkDisconnected();

    Scripts::ServerSystem _serverSystem;
    Backend _backend;
    bool _isLoggedIn = false;
};

} // namespace Korvane::Marquet::Server
