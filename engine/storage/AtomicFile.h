#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that a crash can never tear: the bytes go to a temporary file in the same
// folder, which is then renamed over the target, so a reader sees either the old or the new
// content. With flush on, the data and the rename are also forced to the disk before returning.
class AtomicFile {
public:
    // False (and the target untouched, no temporary left) when any step fails; `error` then
    // says which step and why.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, bool flush = true,
                      std::string* error = nullptr);
    // The whole content; nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);
    // Read `from` and Write it as `to`; false when `from` cannot be read or `to` written.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool flush = true,
                     std::string* error = nullptr);

    // Benchmarks turn the disk flushes off process-wide; a write then keeps only its atomicity.
    static void SetFlushEnabled(bool enabled);
    static bool FlushEnabled();
};

} // namespace engine
