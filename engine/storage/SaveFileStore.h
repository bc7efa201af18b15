#pragma once

// The key-value save-file store: one file of typed values under string keys, an in-memory copy
// of it, and a backup copy beside it ("<file>.bak").
//
// File format: one JSON object (UTF-8), one entry per line, entries in insertion order. Each value
// keeps its kind:
//
//   bool       bare true / false                 "sound": true
//   int32      bare integer                      "level": 12
//   string     bare string                       "name": "Anna"
//   float      {"float": <number>}               "speed": {"float": 1.5}
//              The shortest text that reads back to the same bits, always with a "." or an
//              exponent ("2.0", "-0.0", "1e+30"). Non-finite values are the strings "nan", "inf"
//              and "-inf"; every NaN reads back as the one quiet NaN.
//   int64      {"int64": <integer>}              "gold": {"int64": 9007199254740993}
//   date-time  {"datetime": <ticks>}             UTC 100-ns ticks since 0001-01-01, 0..DateTime::MaxTicks
//   container  {"container": {<entries>}}        "player.dat": {"container": {...}}
//
// Reading takes any JSON spacing, and an integer up to 2^24 in magnitude as a float; otherwise it
// is strict: a file that is not exactly this (truncated, not JSON, invalid UTF-8, a top
// level that is not an object, an array or null anywhere, an unknown or extra tag, a number out
// of its kind's range, a duplicate key, nesting deeper than 32 containers) is unreadable as a
// whole; nothing of it is taken. Text must be UTF-8: bad bytes in a string value are written as
// U+FFFD rather than fail the save; a key with bad bytes fails the save (it is a program error,
// and replacing could merge two keys into a file that no longer loads).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/StoreContainer.h"
#include "engine/storage/StoreValue.h"

namespace engine {

class SaveFileStore {
public:
    enum class Status { Success, NotFound, Unreadable };
    struct Result {
        Status status = Status::Success;
        std::string message; // empty on success
        bool Ok() const { return status == Status::Success; }
    };

    explicit SaveFileStore(std::filesystem::path file);

    const std::filesystem::path& FilePath() const { return _file; }
    const std::filesystem::path& BackupPath() const { return _backup; }

    bool Exists() const;
    // Replaces the in-memory copy by the file's content. On any failure the copy is left as it was.
    Result Load();

    // The in-memory copy.
    std::vector<std::string> Keys() const { return _cache.Keys(); }
    const StoreValue* Find(std::string_view key) const { return _cache.Find(key); }
    // Nothing when the key is absent or holds another kind than T.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        return _cache.Get<T>(key);
    }
    template <class T>
    const T* GetIf(std::string_view key) const {
        return _cache.GetIf<T>(key);
    }
    // Replaces a present key's value in its place, else appends.
    void Put(std::string key, StoreValue value) { _cache.Put(std::move(key), std::move(value)); }
    const StoreContainer& Cache() const { return _cache; }

    // Writes the in-memory copy as the file (atomically). False when it could not (or a key is
    // not valid UTF-8): see LastError.
    bool Store();
    // Copies the file to the backup (atomically). False when there is no file or the copy failed;
    // an existing backup is then left as it was.
    bool CreateBackup();
    // Puts the backup in place of the file (atomically; the backup stays). True when a backup
    // existed and was put back.
    bool RestoreBackup();

    // The file's bytes as they are; nothing when there is no file or it cannot be read.
    std::optional<std::string> ReadBytes() const;
    // Writes bytes as the file (atomically), unchecked. The in-memory copy is not touched: Load
    // to take them in. False when it could not: see LastError.
    bool WriteBytes(std::string_view bytes);

    // Why the last Store, CreateBackup, RestoreBackup or WriteBytes failed.
    const std::string& LastError() const { return _lastError; }

    // Throws std::invalid_argument when a key is not valid UTF-8.
    static std::string Encode(const StoreContainer& container);
    // Parses bytes in the file format into out; on failure out is left as it was. Never NotFound.
    static Result Decode(std::string_view bytes, StoreContainer& out);

private:
    std::filesystem::path _file;
    std::filesystem::path _backup;
    StoreContainer _cache;
    std::string _lastError;
};

} // namespace engine
