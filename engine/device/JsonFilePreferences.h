#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/device/IPreferences.h"

namespace engine {

// Preferences kept as one JSON object of strings, "preferences.json" in the data folder.
// A file that cannot be read as such counts as empty and stays on disk untouched until the next
// change is saved. Changes are written by Save() (atomically) and, as a last resort, on destruction.
class JsonFilePreferences : public IPreferences {
public:
    static constexpr const char* FileName = "preferences.json";

    // Without a path, the file in the data folder at the time of first use.
    explicit JsonFilePreferences(std::optional<std::filesystem::path> path = std::nullopt);
    ~JsonFilePreferences() override;

    std::optional<std::string> Get(std::string_view key) const override;
    void SetString(std::string_view key, std::string value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;

    const std::filesystem::path& Path() const;

private:
    void Load() const;

    mutable std::optional<std::filesystem::path> _path;
    mutable bool _loaded = false;
    mutable std::map<std::string, std::string, std::less<>> _values;
    bool _dirty = false;
};

} // namespace engine
