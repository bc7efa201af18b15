#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace marquet_backend {

// The service's one SQLite file in WAL mode, and the uploaded files in a "blobs" folder beside it.
// Every call is one committed transaction, and a file is written whole and renamed into place
// before its row says so, so what a call returned survives a killed process. Database calls are
// serialised; the files are written and read outside that lock.
class BackendDatabase {
public:
    struct Item {
        std::string id;
        std::string code;
        bool marker = false;
        std::int64_t account = 0;
        std::int64_t created = 0;
        std::int64_t ends = 0;
        std::string blob; // "" for none
    };
    struct Blob {
        std::string id;
        std::int64_t account = 0;
        std::int64_t issued = 0;
        bool received = false;
    };

    explicit BackendDatabase(const std::string& path);
    ~BackendDatabase();
    BackendDatabase(const BackendDatabase&) = delete;
    BackendDatabase& operator=(const BackendDatabase&) = delete;

    // The account of this id digest, created when asked and unknown; nullopt when unknown.
    std::optional<std::int64_t> Account(const std::string& idDigest, const std::string& supportId, bool create,
                                        std::int64_t now, bool* created);
    void AddSession(const std::string& tokenDigest, std::int64_t account, std::int64_t now);
    // The session's account when used within maxIdle; refreshes its last use.
    std::optional<std::int64_t> Session(const std::string& tokenDigest, std::int64_t now, std::int64_t maxIdle);

    void AddBlob(const std::string& id, std::int64_t account, std::int64_t now);
    std::optional<Blob> FindBlob(const std::string& id);
    void StoreBlob(const std::string& id, const std::string& data);
    std::optional<std::string> BlobData(const std::string& id);
    bool BlobAttached(const std::string& id);

    bool CodeHeld(const std::string& code);
    std::optional<Item> UploadItemOfCode(const std::string& code);
    bool HasMarker(const std::string& code);
    void AddItem(const Item& item);
    void SetItemBlob(const std::string& itemId, const std::string& blob);
    // Live items of the code, upload item first.
    std::vector<Item> LiveItems(const std::string& code, std::int64_t now);
    std::optional<Item> ItemOfBlob(const std::string& blob);
    void AddFound(std::int64_t account, const std::string& itemId);
    bool Found(std::int64_t account, const std::string& itemId);
    void AddDownload(std::int64_t account, const std::string& code);
    bool Downloaded(std::int64_t account, const std::string& code);

    std::vector<std::pair<std::string, std::pair<std::string, std::int64_t>>> UserData(
        std::int64_t account, const std::vector<std::string>& keys);
    void SetUserData(std::int64_t account, const std::vector<std::pair<std::string, std::string>>& values,
                     std::int64_t now);

    // Uploads a day after their end, markers at theirs, links never filled after a day, sessions
    // unused for maxIdle.
    void Purge(std::int64_t now, std::int64_t maxIdle);

private:
    class Statement;
    void Exec(const char* sql);

    // Only ids of 32 lower-case hex digits name a file.
    std::string BlobPath(const std::string& id) const;

    void CheckpointLoop();

    std::mutex _mutex;
    sqlite3* _db = nullptr;
    std::string _blobFolder;
    // Copies the log into the database file on its own connection and thread, so that the disk's
    // flushes never hold up a request.
    sqlite3* _checkpointDb = nullptr;
    std::mutex _stopMutex;
    std::condition_variable _stopSignal;
    bool _stopping = false;
    std::thread _checkpointer;
};

} // namespace marquet_backend
