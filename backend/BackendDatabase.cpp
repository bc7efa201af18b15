/*
 * Stores accounts, sessions, items and per-account key/value data in SQLite, and keeps the bytes
 * of blobs as plain files in a folder next to the database. Each public call locks the mutex
 * around its Statement objects, which bind, step and read on the shared connection. A blob goes
 * through three stages: AddBlob inserts a row, StoreBlob writes the file and then sets the row's
 * received flag, and BlobData reads the file only once that flag is set. A background thread
 * copies the write-ahead log on a second connection, and Purge deletes outdated rows before it
 * deletes their files.
 */
#include "backend/BackendDatabase.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace marquet_backend {

// A prepared statement with bound parameters: outside text never becomes SQL.
class BackendDatabase::Statement {
public:
    // If preparing fails the constructor throws and the destructor does not run; SQLite leaves the
    // statement null in that case, so nothing leaks.
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) Fail();
    }
    // Callers declare their lock before the Statement, so this runs while the mutex is still held.
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite numbers parameters from 1, hence the increment before use; chained calls fill the
    // question marks from left to right. SQLITE_TRANSIENT makes SQLite copy the bytes, so the
    // argument may die before Step.
    Statement& Bind(const std::string& text) {
        if (sqlite3_bind_text(_stmt, ++_index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
        return *this;
    }
    Statement& BindBlob(const std::string& bytes) {
        if (sqlite3_bind_blob(_stmt, ++_index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
        return *this;
    }
    // Shares the counter with the text overload, so mixed chains stay in order.
    Statement& Bind(std::int64_t value) {
        if (sqlite3_bind_int64(_stmt, ++_index, value) != SQLITE_OK) Fail();
        return *this;
    }
    // True while a row is there.
    bool Step() {
        // A plain INSERT, UPDATE or DELETE finishes in its first step and gives false, which is
        // why writers ignore the result. A broken constraint or a lock that outlasts the busy
        // timeout throws.
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail();
        return false;
    }
    // Columns count from 0, unlike parameters, and can be read only after Step returned true.
    std::int64_t Int(int column) { return sqlite3_column_int64(_stmt, column); }
    std::string Text(int column) {
        // The pointer is null both for NULL and for a zero-length value, and both become an empty
        // string. The explicit size keeps embedded zero bytes.
        const auto* text = sqlite3_column_blob(_stmt, column);
        const int size = sqlite3_column_bytes(_stmt, column);
        return text ? std::string(static_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
    }

private:
    // The message is the connection's latest error, so it belongs to this statement only while the
    // caller holds the lock.
    [[noreturn]] void Fail() { throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_db)); }

    // Borrowed from BackendDatabase, which closes it.
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
    int _index = 0;
};

BackendDatabase::BackendDatabase(const std::string& path)
    : _blobFolder((std::filesystem::path(path).parent_path() / "blobs").string()) {
    // This also creates the database's own parent folder, which SQLite would not do. For
    // "data/x.sqlite3" the result is "data/blobs".
    std::filesystem::create_directories(_blobFolder);
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a connection. Its message is copied out before the
        // close frees it, and the close is needed here because the destructor does not run after a
        // throwing constructor.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open the database: " + message);
    }
    // Waits up to five seconds for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(_db, 5000);
    // In this mode the second connection can copy the log while this one goes on reading and
    // writing.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL"); // in WAL: a commit outlives a killed process
    // The checkpointer below does the copying; this is only the bound if it falls behind.
    Exec("PRAGMA wal_autocheckpoint=16000");
    // These statements leave existing tables as they are, so changing a column here has no effect
    // on a database that already has the table.
    Exec("CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY, id_digest TEXT UNIQUE NOT NULL,"
         " support_id TEXT NOT NULL, created INTEGER NOT NULL)");
    Exec("CREATE INDEX IF NOT EXISTS accounts_support ON accounts(support_id)");
    Exec("CREATE TABLE IF NOT EXISTS sessions(token_digest TEXT PRIMARY KEY, account INTEGER NOT NULL,"
         " last_used INTEGER NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS blobs(id TEXT PRIMARY KEY, account INTEGER NOT NULL, issued INTEGER NOT NULL,"
         " received INTEGER NOT NULL DEFAULT 0, data BLOB)");
    // The code is indexed but not unique, because an upload item and its marker share one. The
    // blob column is NOT NULL: a single NULL would make the NOT IN tests in Purge match nothing.
    Exec("CREATE TABLE IF NOT EXISTS items(id TEXT PRIMARY KEY, code TEXT NOT NULL, marker INTEGER NOT NULL,"
         " account INTEGER NOT NULL, created INTEGER NOT NULL, ends INTEGER NOT NULL, blob TEXT NOT NULL)");
    Exec("CREATE INDEX IF NOT EXISTS items_code ON items(code)");
    // The pair as primary key is what lets INSERT OR IGNORE drop repeats, here and in downloads.
    Exec("CREATE TABLE IF NOT EXISTS found(account INTEGER NOT NULL, item TEXT NOT NULL, PRIMARY KEY(account, item))");
    Exec("CREATE TABLE IF NOT EXISTS downloads(account INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY(account, code))");
    Exec("CREATE TABLE IF NOT EXISTS user_data(account INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
         " updated INTEGER NOT NULL, PRIMARY KEY(account, key))");
    if (sqlite3_open_v2(path.c_str(), &_checkpointDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(_checkpointDb, 1000);
        // Started last, once the tables exist. Code added after it must not throw, since
        // destroying a joinable std::thread during unwinding ends the process.
        _checkpointer = std::thread([this] { CheckpointLoop(); });
    } else {
        // Without it the log is copied by the requests themselves, as SQLite does by default.
        sqlite3_close(_checkpointDb);
        // Null makes the close in the destructor do nothing.
        _checkpointDb = nullptr;
        Exec("PRAGMA wal_autocheckpoint=1000");
    }
}

// The thread must have ended before its connection is closed. It is not joinable when the second
// connection could not be opened.
BackendDatabase::~BackendDatabase() {
    if (_checkpointer.joinable()) {
        {
            // Setting the flag under the mutex keeps the loop from missing it between testing the
            // flag and going to sleep.
            std::lock_guard lock(_stopMutex);
            _stopping = true;
        }
        _stopSignal.notify_all();
        _checkpointer.join();
    }
    sqlite3_close(_checkpointDb);
    sqlite3_close(_db);
}

void BackendDatabase::CheckpointLoop() {
    std::unique_lock lock(_stopMutex);
    // wait_for returns the flag: false after a 200 ms timeout, which runs one round, and true on a
    // stop, which ends the loop.
    while (!_stopSignal.wait_for(lock, std::chrono::milliseconds(200), [this] { return _stopping; })) {
        // Unlocked during the copy so that the destructor can set the flag without waiting for the
        // disk.
        lock.unlock();
        // Passive: it takes no lock a writer waits for; what it cannot copy now waits for the next round.
        sqlite3_wal_checkpoint_v2(_checkpointDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

// Takes no lock itself: callers hold the mutex, or are the constructor. It binds nothing, so pass
// fixed SQL only.
void BackendDatabase::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite and is copied before it is freed.
        std::string message = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("database: " + message);
    }
}

// Search and insert share one lock, so two first logins with the same digest cannot both try to
// insert. The created pointer must not be null; it is written on every path that does not throw.
std::optional<std::int64_t> BackendDatabase::Account(const std::string& idDigest, const std::string& supportId,
                                                     bool create, std::int64_t now, bool* created) {
    std::lock_guard lock(_mutex);
    *created = false;
    {
        Statement find(_db, "SELECT id FROM accounts WHERE id_digest = ?");
        find.Bind(idDigest);
        if (find.Step()) return find.Int(0);
    }
    if (!create) return std::nullopt;
    // The support id is stored only for a new account and ignored for a known one.
    Statement add(_db, "INSERT INTO accounts(id_digest, support_id, created) VALUES(?, ?, ?)");
    add.Bind(idDigest).Bind(supportId).Bind(now).Step();
    *created = true;
    // This value belongs to the connection, so it must be read before the lock is released. The id
    // column is an alias of the rowid.
    return sqlite3_last_insert_rowid(_db);
}

// A digest that is already stored breaks the primary key and throws.
void BackendDatabase::AddSession(const std::string& tokenDigest, std::int64_t account, std::int64_t now) {
    std::lock_guard lock(_mutex);
    Statement(_db, "INSERT INTO sessions(token_digest, account, last_used) VALUES(?, ?, ?)")
        .Bind(tokenDigest).Bind(account).Bind(now).Step();
}

std::optional<std::int64_t> BackendDatabase::Session(const std::string& tokenDigest, std::int64_t now,
                                                     std::int64_t maxIdle) {
    std::lock_guard lock(_mutex);
    Statement find(_db, "SELECT account, last_used FROM sessions WHERE token_digest = ?");
    find.Bind(tokenDigest);
    if (!find.Step()) return std::nullopt;
    const std::int64_t account = find.Int(0);
    const std::int64_t lastUsed = find.Int(1);
    // Idle time equal to maxIdle still passes; one millisecond more does not. The row itself stays
    // until Purge.
    if (now - lastUsed > maxIdle) return std::nullopt;
    // Refreshing at most once a minute keeps reads from turning into writes.
    if (now - lastUsed > 60'000) {
        // The stored time can therefore lag: with uses at 0 and 59,000 ms it stays 0, and idle
        // time counts from there.
        Statement(_db, "UPDATE sessions SET last_used = ? WHERE token_digest = ?").Bind(now).Bind(tokenDigest).Step();
    }
    return account;
}

void BackendDatabase::AddBlob(const std::string& id, std::int64_t account, std::int64_t now) {
    std::lock_guard lock(_mutex);
    Statement(_db, "INSERT INTO blobs(id, account, issued) VALUES(?, ?, ?)").Bind(id).Bind(account).Bind(now).Step();
}

std::optional<BackendDatabase::Blob> BackendDatabase::FindBlob(const std::string& id) {
    std::lock_guard lock(_mutex);
    Statement find(_db, "SELECT account, issued, received FROM blobs WHERE id = ?");
    find.Bind(id);
    if (!find.Step()) return std::nullopt;
    // The row is returned whether or not it was filled; callers judge by received.
    return Blob{id, find.Int(0), find.Int(1), find.Int(2) != 0};
}

std::string BackendDatabase::BlobPath(const std::string& id) const {
    // The id becomes a file name, so this test keeps separators and dots out of the path.
    if (id.size() != 32 || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw std::invalid_argument("not a file id");
    }
    return (std::filesystem::path(_blobFolder) / id).string();
}

void BackendDatabase::StoreBlob(const std::string& id, const std::string& data) {
    // Written in full under a temporary name, then renamed: a file is there whole or not at all.
    const std::string path = BlobPath(id);
    // Two puts on one link at once each write their own part file.
    static std::atomic<unsigned> parts{0};
    // Gives names such as "<id>.0.part". The counter restarts with the process, and trunc
    // overwrites a part file left from an earlier run.
    const std::string temporary = path + "." + std::to_string(parts++) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Closing before the test makes errors of the final flush show in the stream state.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            throw std::runtime_error("cannot write an uploaded file");
        }
    }
    std::error_code error;
    // Both names are in one folder, so this is a rename within one file system, not a copy.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot store an uploaded file");
    }
    std::lock_guard lock(_mutex);
    // If the process dies before this update, the file exists but the row still says not received,
    // so the link can be filled again.
    Statement(_db, "UPDATE blobs SET received = 1 WHERE id = ?").Bind(id).Step();
}

std::optional<std::string> BackendDatabase::BlobData(const std::string& id) {
    {
        // The lock ends before the file is read. If Purge removes the file in between, opening
        // fails and the caller gets nullopt.
        std::lock_guard lock(_mutex);
        Statement find(_db, "SELECT 1 FROM blobs WHERE id = ? AND received = 1");
        find.Bind(id);
        if (!find.Step()) return std::nullopt;
    }
    std::ifstream in(BlobPath(id), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool BackendDatabase::BlobAttached(const std::string& id) {
    std::lock_guard lock(_mutex);
    Statement find(_db, "SELECT 1 FROM items WHERE blob = ?");
    find.Bind(id);
    return find.Step();
}

// Counts markers and items past their end too, so a code is free again only after Purge has
// deleted every item that has it.
bool BackendDatabase::CodeHeld(const std::string& code) {
    std::lock_guard lock(_mutex);
    Statement find(_db, "SELECT 1 FROM items WHERE code = ?");
    find.Bind(code);
    return find.Step();
}

namespace {
// The parameter is deduced because Statement is private to the class and cannot be named here. The
// column numbers must follow the order in ItemColumns.
BackendDatabase::Item ReadItem(auto& row) {
    return BackendDatabase::Item{row.Text(0), row.Text(1), row.Int(2) != 0, row.Int(3), row.Int(4), row.Int(5), row.Text(6)};
}
// Callers append their WHERE clause directly, hence the trailing space.
constexpr const char* ItemColumns = "SELECT id, code, marker, account, created, ends, blob FROM items ";
} // namespace

// Does not look at the end time; the caller must compare it with the clock.
std::optional<BackendDatabase::Item> BackendDatabase::UploadItemOfCode(const std::string& code) {
    std::lock_guard lock(_mutex);
    Statement find(_db, (std::string(ItemColumns) + "WHERE code = ? AND marker = 0").c_str());
    find.Bind(code);
    if (!find.Step()) return std::nullopt;
    return ReadItem(find);
}

// A marker past its end still counts until Purge deletes it.
bool BackendDatabase::HasMarker(const std::string& code) {
    std::lock_guard lock(_mutex);
    Statement find(_db, "SELECT 1 FROM items WHERE code = ? AND marker = 1");
    find.Bind(code);
    return find.Step();
}

void BackendDatabase::AddItem(const Item& item) {
    std::lock_guard lock(_mutex);
    Statement(_db, "INSERT INTO items(id, code, marker, account, created, ends, blob) VALUES(?, ?, ?, ?, ?, ?, ?)")
        .Bind(item.id).Bind(item.code).Bind(std::int64_t{item.marker}).Bind(item.account).Bind(item.created)
        .Bind(item.ends).Bind(item.blob).Step();
}

// The replaced blob is no longer named by this item, which leaves it to Purge once it is over a
// day old.
void BackendDatabase::SetItemBlob(const std::string& itemId, const std::string& blob) {
    std::lock_guard lock(_mutex);
    Statement(_db, "UPDATE items SET blob = ? WHERE id = ?").Bind(blob).Bind(itemId).Step();
}

std::vector<BackendDatabase::Item> BackendDatabase::LiveItems(const std::string& code, std::int64_t now) {
    std::lock_guard lock(_mutex);
    // An item whose end equals now is no longer live. Ordering by marker puts 0, the upload item,
    // before 1.
    Statement find(_db, (std::string(ItemColumns) + "WHERE code = ? AND ends > ? ORDER BY marker").c_str());
    find.Bind(code).Bind(now);
    std::vector<Item> items;
    while (find.Step()) items.push_back(ReadItem(find));
    return items;
}

std::optional<BackendDatabase::Item> BackendDatabase::ItemOfBlob(const std::string& blob) {
    std::lock_guard lock(_mutex);
    Statement find(_db, (std::string(ItemColumns) + "WHERE blob = ?").c_str());
    find.Bind(blob);
    if (!find.Step()) return std::nullopt;
    return ReadItem(find);
}

void BackendDatabase::AddFound(std::int64_t account, const std::string& itemId) {
    std::lock_guard lock(_mutex);
    Statement(_db, "INSERT OR IGNORE INTO found(account, item) VALUES(?, ?)").Bind(account).Bind(itemId).Step();
}

bool BackendDatabase::Found(std::int64_t account, const std::string& itemId) {
    std::lock_guard lock(_mutex);
    Statement find(_db, "SELECT 1 FROM found WHERE account = ? AND item = ?");
    find.Bind(account).Bind(itemId);
    return find.Step();
}

// Keyed by code, not by item id, so the record lasts as long as any item with that code.
void BackendDatabase::AddDownload(std::int64_t account, const std::string& code) {
    std::lock_guard lock(_mutex);
    Statement(_db, "INSERT OR IGNORE INTO downloads(account, code) VALUES(?, ?)").Bind(account).Bind(code).Step();
}

bool BackendDatabase::Downloaded(std::int64_t account, const std::string& code) {
    std::lock_guard lock(_mutex);
    Statement find(_db, "SELECT 1 FROM downloads WHERE account = ? AND code = ?");
    find.Bind(account).Bind(code);
    return find.Step();
}

std::vector<std::pair<std::string, std::pair<std::string, std::int64_t>>> BackendDatabase::UserData(
    std::int64_t account, const std::vector<std::string>& keys) {
    std::lock_guard lock(_mutex);
    std::vector<std::pair<std::string, std::pair<std::string, std::int64_t>>> out;
    // No keys means all of the account's entries, sorted by key. Otherwise the result follows the
    // order asked for, unknown keys are left out and a repeated key appears twice.
    if (keys.empty()) {
        Statement find(_db, "SELECT key, value, updated FROM user_data WHERE account = ? ORDER BY key");
        find.Bind(account);
        while (find.Step()) out.push_back({find.Text(0), {find.Text(1), find.Int(2)}});
        return out;
    }
    for (const std::string& key : keys) {
        Statement find(_db, "SELECT key, value, updated FROM user_data WHERE account = ? AND key = ?");
        find.Bind(account).Bind(key);
        if (find.Step()) out.push_back({find.Text(0), {find.Text(1), find.Int(2)}});
    }
    return out;
}

void BackendDatabase::SetUserData(std::int64_t account, const std::vector<std::pair<std::string, std::string>>& values,
                                  std::int64_t now) {
    std::lock_guard lock(_mutex);
    // One transaction makes the batch all or nothing, and its entries share one timestamp.
    Exec("BEGIN");
    try {
        for (const auto& [key, value] : values) {
            // Inserts or overwrites; when a key occurs twice in the list, the later value wins.
            Statement(_db, "INSERT INTO user_data(account, key, value, updated) VALUES(?, ?, ?, ?)"
                           " ON CONFLICT(account, key) DO UPDATE SET value = excluded.value, updated = excluded.updated")
                .Bind(account).Bind(key).Bind(value).Bind(now).Step();
        }
        Exec("COMMIT");
    } catch (...) {
        // Without this the connection would stay inside the transaction and the next BEGIN would
        // fail.
        Exec("ROLLBACK");
        throw;
    }
}

void BackendDatabase::Purge(std::int64_t now, std::int64_t maxIdle) {
    std::lock_guard lock(_mutex);
    constexpr std::int64_t day = 24LL * 3600 * 1000;
    std::vector<std::string> gone;
    Exec("BEGIN");
    try {
        // Items go first because the deletes below look at which items remain. An upload that
        // ended at 0 is kept at 86,400,000 ms and deleted at 86,400,001; a marker goes at its
        // exact end.
        Statement(_db, "DELETE FROM items WHERE (marker = 0 AND ends + ? < ?) OR (marker = 1 AND ends <= ?)")
            .Bind(day).Bind(now).Bind(now).Step();
        Statement(_db, "DELETE FROM found WHERE item NOT IN (SELECT id FROM items)").Step();
        Statement(_db, "DELETE FROM downloads WHERE code NOT IN (SELECT code FROM items)").Step();
        {
            // Collects the ids while the rows still exist. The condition must stay identical to
            // the DELETE below, or files and rows would drift apart.
            Statement old(_db, "SELECT id FROM blobs WHERE issued + ? < ? AND id NOT IN (SELECT blob FROM items)");
            old.Bind(day).Bind(now);
            while (old.Step()) gone.push_back(old.Text(0));
        }
        Statement(_db, "DELETE FROM blobs WHERE issued + ? < ? AND id NOT IN (SELECT blob FROM items)")
            .Bind(day).Bind(now).Step();
        // The same limit as in Session: a row goes only when Session would already refuse it.
        Statement(_db, "DELETE FROM sessions WHERE last_used + ? < ?").Bind(maxIdle).Bind(now).Step();
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
    // Their rows are gone first: a file left by a killed process is only disk, never served.
    for (const std::string& id : gone) {
        // A link that was never filled has no file, so a failed removal is no reason to stop.
        std::error_code ignored;
        std::filesystem::remove(BlobPath(id), ignored);
    }
}

} // namespace marquet_backend
