#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/task/Task.h"
#include "services/server/BackendConnection.h"

namespace Korvane::Scripts::Utility::Server {

// The save transfer over the backend's catalog: upload links, the content's PUT and GET, and the
// items titled by pass code.
class BackupUtility {
public:
    static constexpr const char* ConsumedSuffix = ":Consumed";
    static constexpr const char* ConsumedError = "Backup is already consumed.";
    static constexpr const char* BackupFileName = "backup.txt";
    static constexpr const char* UploadFailedError = "Failed to upload files";
    static constexpr const char* NotFoundError = "Backup not found";

    struct BackupInformation {
        std::optional<std::string> Error;
        std::string Id;
        std::string PassCode;
        engine::DateTime CreatedAt;
        engine::DateTime ExpiredAt;
    };
    struct ReceiveBackupResult {
        std::optional<std::string> Error;
        std::string Id;
        std::string Data;
        std::string DataUrl;
        engine::DateTime CreatedAt;
        engine::DateTime ExpiredAt;
    };
    struct UGCFile {
        std::string Id;
        std::string Url;
        std::string FileName;
        std::string Data;
    };
    // Putting new content into a live item of this account.
    enum class ReplaceOutcome { Replaced, Gone, Failed };

    explicit BackupUtility(std::shared_ptr<BackendConnection> connection) : _connection(std::move(connection)) {}

    engine::Task<BackupInformation> SendBackup(std::string data);
    engine::Task<ReceiveBackupResult> ReceiveBackup(std::string passcode) { return Search(std::move(passcode)); }
    engine::Task<bool> ConsumeBackup(std::string passcode);
    engine::Task<bool> CheckConsumed(std::string passcode);
    engine::Task<ReplaceOutcome> ReplaceBackup(std::string passcode, std::string data);

    engine::Task<BackupInformation> Publish(std::string title, UGCFile file, engine::TimeSpan expireTime);
    engine::Task<ReceiveBackupResult> Search(std::string passcode);
    // Nothing when a link cannot be had or a file does not reach the backend whole.
    engine::Task<std::optional<std::vector<UGCFile>>> UploadFiles(std::vector<UGCFile> files);
    engine::Task<std::string> DownloadFile(std::string url);
    std::string GeneratePassCode() const;

    // The owner-only local copy of what goes up; false when it cannot be written.
    static bool WriteLocalCopy(const std::string& data);

private:
    std::shared_ptr<BackendConnection> _connection;
};

} // namespace Korvane::Scripts::Utility::Server
