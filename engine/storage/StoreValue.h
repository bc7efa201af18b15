#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/storage/StoreContainer.h"

namespace engine {

// One typed value of the save-file store. The alternatives are the kinds the store keeps apart:
// a value read back always has the kind it was stored with. Durations are stored as int64 ticks.
class StoreValue : public std::variant<bool, int32_t, float, std::string, DateTime, int64_t, StoreContainer> {
public:
    using Base = std::variant<bool, int32_t, float, std::string, DateTime, int64_t, StoreContainer>;
    using Base::Base;
    using Base::operator=;

    const Base& AsVariant() const { return *this; }
};

struct StoreContainer::Entry {
    std::string key;
    StoreValue value;
};

template <class T>
const T* StoreContainer::GetIf(std::string_view key) const {
    const StoreValue* value = Find(key);
    return value ? std::get_if<T>(&value->AsVariant()) : nullptr;
}

template <class T>
std::optional<T> StoreContainer::Get(std::string_view key) const {
    if (const T* value = GetIf<T>(key)) return *value;
    return std::nullopt;
}

} // namespace engine
