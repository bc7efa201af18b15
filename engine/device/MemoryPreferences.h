/*
 * Holds preferences in a plain map, so changes are visible at once and nothing outlives the
 * object.
 */
#pragma once

#include <map>

#include "engine/device/IPreferences.h"

namespace engine {

// Preferences that live only in memory; counts saves so a test can see one happen.
class MemoryPreferences : public IPreferences {
public:
    std::optional<std::string> Get(std::string_view key) const override
    {
        const auto it = _values.find(key);
        if (it == _values.end())
            return std::nullopt;
        return it->second;
    }
    void SetString(std::string_view key, std::string value) override
    {
        _values.insert_or_assign(std::string(key), std::move(value));
    }
    bool HasKey(std::string_view key) const override { return _values.find(key) != _values.end(); }
    // Deleting a missing key does nothing.
    void DeleteKey(std::string_view key) override
    {
        if (const auto it = _values.find(key); it != _values.end())
            _values.erase(it);
    }
    // Counts every call, whether or not anything changed since the last one.
    bool Save() override
    {
        ++_saveCount;
        return true;
    }
    int SaveCount() const { return _saveCount; }

private:
    // The transparent comparator std::less<> lets find() take a string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> _values;
    int _saveCount = 0;
};

} // namespace engine
