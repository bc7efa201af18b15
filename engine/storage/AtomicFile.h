#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that a crash can never tear: the bytes go to a temporary file in the same
// folder, which is then renamed over the target, so a reader sees either the old or the new
// content. With flush on, the data and the rename are also forced to the disk before returning.
class AtomicFile {
public:
    // Which file a path names at a moment: the same stamp again means the same bytes (the file was
    // neither replaced nor written since).
    struct Stamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    // Why a read gave nothing.
    enum class ReadFailure {
        None,
        NotFound, // no such file (or a part of its folder is missing)
        Io,       // it is there but could not be opened or read: permissions, I/O error, no free
                  // descriptor, not a regular file
        TooLarge, // larger than the limit asked for; nothing was read
    };
    struct ReadInfo {
        ReadFailure failure = ReadFailure::None;
        std::optional<Stamp> stamp; // of the file that was read
    };

    // False (and the target untouched, no temporary left) when any step fails; `error` then
    // says which step and why. `written`, when given, receives the stamp of the new file.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, bool flush = true,
                      std::string* error = nullptr, Stamp* written = nullptr);
    // The whole content; nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);
    // As Read, refusing without reading a file of more than maxBytes; `info` says why a read gave
    // nothing, and the stamp of the file it read.
    static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes, std::string* error,
                                           ReadInfo* info);
    // Read `from` and Write it as `to`; false when `from` cannot be read or `to` written.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool flush = true,
                     std::string* error = nullptr);
    // The stamp of the file at path now; nothing when there is none (or it cannot be looked at).
    static std::optional<Stamp> StampOf(const std::filesystem::path& path);

    // Benchmarks turn the disk flushes off process-wide; a write then keeps only its atomicity.
    static void SetFlushEnabled(bool enabled);
    static bool FlushEnabled();
};

} // namespace engine
