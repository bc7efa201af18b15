/*
 * Keeps the preferences in a map that is read from the file on first access and written back whole
 * by Save. Every read or change goes through Load first, and changes set _dirty, which tells Save
 * whether there is anything to write.
 */
#include "engine/device/JsonFilePreferences.h"

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {

JsonFilePreferences::JsonFilePreferences(std::optional<std::filesystem::path> path) : _path(std::move(path)) {}

JsonFilePreferences::~JsonFilePreferences()
{
    Save();
}

const std::filesystem::path& JsonFilePreferences::Path() const
{
    // The folder is looked up once and then kept, so reading and saving use the same file.
    if (!_path)
        _path = DataFolder::Path() / FileName;
    return *_path;
}

void JsonFilePreferences::Load() const
{
    if (_loaded)
        return;
    // Set before reading, so a missing or malformed file is not tried again on each access.
    _loaded = true;
    const std::optional<std::string> text = AtomicFile::Read(Path());
    if (!text)
        return;
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object())
        return;
    for (const auto& [key, value] : root.items()) {
        // Only strings belong here; anything else is ignored rather than guessed at.
        if (value.is_string())
            _values.emplace(key, value.get<std::string>());
    }
}

std::optional<std::string> JsonFilePreferences::Get(std::string_view key) const
{
    Load();
    const auto it = _values.find(key);
    if (it == _values.end())
        return std::nullopt;
    return it->second;
}

void JsonFilePreferences::SetString(std::string_view key, std::string value)
{
    // Save replaces the whole file, so the stored keys must be in the map before a change, or they
    // would be lost.
    Load();
    _values.insert_or_assign(std::string(key), std::move(value));
    _dirty = true;
}

bool JsonFilePreferences::HasKey(std::string_view key) const
{
    Load();
    return _values.find(key) != _values.end();
}

void JsonFilePreferences::DeleteKey(std::string_view key)
{
    Load();
    if (const auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

bool JsonFilePreferences::Save()
{
    if (!_dirty)
        return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        root[key] = value;
    // Invalid UTF-8 is replaced, where the default handler would throw; Save also runs in the
    // destructor.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // On failure _dirty stays set, so a later Save tries again.
    if (!AtomicFile::Write(Path(), text))
        return false;
    _dirty = false;
    return true;
}

} // namespace engine
