#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kFolderName = "marquet";

std::mutex g_mutex;
std::optional<std::filesystem::path> g_override;

std::optional<std::filesystem::path> HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home);
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return std::filesystem::path(found->pw_dir);
    return std::nullopt;
}

} // namespace

std::filesystem::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / kFolderName;
    if (auto home = HomeFolder()) return *home / ".local" / "share" / kFolderName;
    std::error_code ec;
    return std::filesystem::current_path(ec) / kFolderName;
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path path;
    {
        std::lock_guard lock(g_mutex);
        path = g_override ? *g_override : DefaultPath();
    }
    // A folder that cannot be made shows up as a failed read or write of the file in it.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void DataFolder::SetOverride(const std::filesystem::path& path) {
    // Absolute, so a later change of the working directory does not move the saves.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    std::lock_guard lock(g_mutex);
    g_override = ec ? path : absolute;
}

void DataFolder::ClearOverride() {
    std::lock_guard lock(g_mutex);
    g_override.reset();
}

std::optional<std::filesystem::path> DataFolder::ParseArgs(int argc, const char* const* argv) {
    std::optional<std::filesystem::path> found;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--data-dir" && argv[i + 1][0] != '\0') {
            found = std::filesystem::path(argv[i + 1]);
            ++i;
        }
    }
    if (found) SetOverride(*found);
    return found;
}

} // namespace engine
