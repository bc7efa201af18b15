/*
 * Fronts the backend with two kinds of call. Login and the user-data requests return nothing and
 * report through an observable, while the date and backup calls hand back a task that carries the
 * result. Backup calls go straight to the backup helper; session state is asked of the shared
 * connection.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "services/server/BackendConnection.h"
#include "services/server/BackupUtility.h"

namespace Korvane::Scripts {

// The thin client of the game's backend: requests go out a frame after the call, results come
// back on the frame loop.
class ServerSystem {
public:
    using BackupUtility = Utility::Server::BackupUtility;

    // Each key carries its own update time, so two keys of one result can differ in age.
    struct UserDataRecord {
        std::string Value;
        engine::DateTime LastUpdated;
    };
    using UserData = std::optional<std::map<std::string, UserDataRecord>>;

    // The backend of the service settings.
    static std::string DefaultOrigin();

    ServerSystem() : ServerSystem(DefaultOrigin()) {}
    explicit ServerSystem(std::string origin);

    // Only stores the id; logging in takes a separate call to Login.
    void Initialize(std::string userId) { _userId = std::move(userId); }
    void Login();
    engine::Observable<bool> OnLogin() const { return _onLogin; }
    engine::Task<engine::DateTime> GetCurrentDate();

    void GetUserData(std::vector<std::string> keys = {});
    void SetUserData(std::map<std::string, std::string> values);
    engine::Observable<UserData> OnGetUserData() const { return _onGetUserData; }
    engine::Observable<bool> OnSetUserData() const { return _onSetUserData; }

    // The backup calls take their strings by value and move them on, so a task still running does
    // not depend on the caller's variables.
    engine::Task<BackupUtility::BackupInformation> SendBackup(std::string data) { return _backupUtility.SendBackup(std::move(data)); }
    engine::Task<BackupUtility::ReceiveBackupResult> ReceiveBackup(std::string passcode) { return _backupUtility.ReceiveBackup(std::move(passcode)); }
    engine::Task<bool> ConsumeBackup(std::string passcode) { return _backupUtility.ConsumeBackup(std::move(passcode)); }
    engine::Task<bool> CheckConsumed(std::string passcode) { return _backupUtility.CheckConsumed(std::move(passcode)); }
    engine::Task<BackupUtility::ReplaceOutcome> ReplaceBackup(std::string passcode, std::string data) {
        return _backupUtility.ReplaceBackup(std::move(passcode), std::move(data));
    }

    // Read from the connection on each call rather than kept as a flag here, so it cannot drift
    // from the session.
    bool IsLoggedIn() const { return _connection->HasSession(); }
    BackendConnection& Connection() { return *_connection; }

    std::string _userId;

private:
    engine::Task<> SendLogin(std::string userId);
    engine::Task<> SendGetUserData(std::vector<std::string> keys);
    engine::Task<> SendSetUserData(std::map<std::string, std::string> values);

    // Declared before _backupUtility, and members are built in declaration order, so the
    // connection exists by the time the helper is constructed.
    std::shared_ptr<BackendConnection> _connection;
    BackupUtility _backupUtility;
    engine::Subject<bool> _onLogin;
    engine::Subject<UserData> _onGetUserData;
    engine::Subject<bool> _onSetUserData;
};

} // namespace Korvane::Scripts
