#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps its save file, preferences and logs. Default: $XDG_DATA_HOME/marquet, else
// ~/.local/share/marquet; a run (or a test) points it elsewhere with --data-dir or SetOverride.
class DataFolder {
public:
    // The folder in use, created (with its parents) if it does not exist yet.
    static std::filesystem::path Path();
    // The folder used when no override is set (not created).
    static std::filesystem::path DefaultPath();
    static void SetOverride(const std::filesystem::path& path);
    static void ClearOverride();

    // Looks for "--data-dir <path>" (the last one wins) and makes it the override. Leaves argv
    // as it is, so the caller's own argument parsing still sees every argument.
    static std::optional<std::filesystem::path> ParseArgs(int argc, const char* const* argv);
};

} // namespace engine
