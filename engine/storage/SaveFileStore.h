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
//
// A file of more than MaxFileBytes is not read at all (a real save is a few tens of KB); it counts
// as a file that could not be read, never as a damaged one, so nothing replaces it.
//
// Opening a store removes the temporaries that interrupted writes of the file or of its backup
// left in its folder (".<file>.tmp.XXXXXX", ".<file>.bak.tmp.XXXXXX"); nothing else is touched.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoreContainer.h"
#include "engine/storage/StoreValue.h"

namespace engine {

class SaveFileStore {
public:
    enum class Status {
        Success,
        NotFound,   // no file
        Unreadable, // the content was read and is not a save file: a damaged file
        ReadError,  // there is a file, but it could not be opened or read (permissions, an I/O
                    // error, no free descriptor, not a regular file): its content is unknown
        TooLarge,   // larger than MaxFileBytes: not read
        WriteError, // (RestoreFromBackup) the backup reads but could not be put in place
    };
    struct Result {
        Status status = Status::Success;
        std::string message; // empty on success
        bool Ok() const { return status == Status::Success; }
    };

    static constexpr size_t MaxFileBytes = size_t{16} * 1024 * 1024;

    // Sweeps the leftovers of interrupted writes (see above).
    explicit SaveFileStore(std::filesystem::path file);

    const std::filesystem::path& FilePath() const { return _file; }
    const std::filesystem::path& BackupPath() const { return _backup; }

    bool Exists() const;
    // Replaces the in-memory copy by the file's content. On any failure the copy is left as it was.
    // Never changes a file.
    Result Load();
    // Takes the backup in place of the file, but only when it reads: its bytes become the file and
    // its content the in-memory copy. NotFound: no backup; ReadError, TooLarge, Unreadable: the
    // backup's own trouble; WriteError: it reads but could not be put in place. On any failure
    // neither file nor the copy changes.
    Result RestoreFromBackup();
    // Whether the file now on disk reads as a save file. Known without reading when it is still
    // the file this store last loaded, restored or stored; any other file is read and checked.
    bool FileReads();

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
    // Puts the backup in place of the file (atomically; the backup stays), unchecked. True when a
    // backup existed and was put back.
    bool RestoreBackup();

    // The file's bytes as they are; nothing when there is no file or it cannot be read (`error`
    // then says why).
    std::optional<std::string> ReadBytes(std::string* error = nullptr) const;
    // Writes bytes as the file (atomically), unchecked. The in-memory copy is not touched: Load
    // to take them in. False when it could not: see LastError.
    bool WriteBytes(std::string_view bytes);

    // Why the last Store, CreateBackup, RestoreBackup or WriteBytes failed.
    const std::string& LastError() const { return _lastError; }

    // Throws std::invalid_argument when a key is not valid UTF-8.
    static std::string Encode(const StoreContainer& container);
    // Parses bytes in the file format into out; on failure out is left as it was. Unreadable, or
    // TooLarge for more than MaxFileBytes.
    static Result Decode(std::string_view bytes, StoreContainer& out);

    // Removes the temporaries interrupted writes of `file` and of its backup left beside it, and
    // only those; gives how many it removed.
    static int SweepTemporaries(const std::filesystem::path& file);

private:
    // Reads and decodes one of the two files; on success also its bytes and stamp, when asked.
    Result ReadFile(const std::filesystem::path& path, StoreContainer& out, std::string* bytesRead,
                    std::optional<AtomicFile::Stamp>* stamp) const;

    std::filesystem::path _file;
    std::filesystem::path _backup;
    StoreContainer _cache;
    std::string _lastError;
    // The file as this store last saw it whole: read and decoded, restored or written by it.
    std::optional<AtomicFile::Stamp> _sound;
};

} // namespace engine
