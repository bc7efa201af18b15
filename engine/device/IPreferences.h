#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

// A small store of string settings that lives outside the save file.
class IPreferences : public EngineService {
public:
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes the changes durable; true when there was nothing to write or the write succeeded.
    virtual bool Save() = 0;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const
    {
        auto value = Get(key);
        return value ? std::move(*value) : std::string(fallback);
    }
};

} // namespace engine
