#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/StoreContainer.h"

namespace Korvane::Scripts::SaveData::SaveValue {

// A map from string keys to tagged values (bool, int, float, string, date-time, 64-bit int or a
// nested container), in insertion order. A record's values go through one; the whole file is one
// holding a container per record.
class SaveValueContainer {
public:
    SaveValueContainer() = default;
    explicit SaveValueContainer(engine::StoreContainer entries) : _container(std::move(entries)) {}
    SaveValueContainer(const SaveValueContainer& other) : _container(other.Entries()) {}
    SaveValueContainer(SaveValueContainer&& other) noexcept = default;
    SaveValueContainer& operator=(const SaveValueContainer& other);
    SaveValueContainer& operator=(SaveValueContainer&& other) noexcept = default;

    // Reads the entries in place, without a copy, until the first change (which copies them).
    // The entries must outlive the container.
    static SaveValueContainer View(const engine::StoreContainer& entries) {
        SaveValueContainer view;
        view._view = &entries;
        return view;
    }

    // Throws std::invalid_argument when the key is already present.
    void Add(std::string key, bool value) { AddValue(std::move(key), engine::StoreValue(value)); }
    void Add(std::string key, int32_t value) { AddValue(std::move(key), engine::StoreValue(value)); }
    void Add(std::string key, float value) { AddValue(std::move(key), engine::StoreValue(value)); }
    void Add(std::string key, std::string value) { AddValue(std::move(key), engine::StoreValue(std::move(value))); }
    void Add(std::string key, const char* value) { Add(std::move(key), std::string(value)); }
    void Add(std::string key, engine::DateTime value) { AddValue(std::move(key), engine::StoreValue(value)); }
    void Add(std::string key, int64_t value) { AddValue(std::move(key), engine::StoreValue(value)); }
    void Add(std::string key, SaveValueContainer value) {
        AddValue(std::move(key), engine::StoreValue(std::move(value.Own())));
    }
    // A value of any kind, as the store holds it.
    void Add(std::string key, engine::StoreValue value) { AddValue(std::move(key), std::move(value)); }

    // The default when the key is absent. An entry of another kind than T also gives the
    // default: what a file holds is not trusted to match the reader.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) const {
        if constexpr (std::is_same_v<T, SaveValueContainer>) {
            const auto* nested = Entries().GetIf<engine::StoreContainer>(key);
            return nested ? SaveValueContainer(*nested) : std::move(defaultValue);
        } else {
            const T* value = Entries().GetIf<T>(key);
            return value ? *value : std::move(defaultValue);
        }
    }
    // The nested container under the key, without copying; nothing when absent or of another kind.
    const engine::StoreContainer* FindContainer(std::string_view key) const {
        return Entries().GetIf<engine::StoreContainer>(key);
    }

    std::vector<std::string> GetKeys() const { return Entries().Keys(); }
    void Remove(std::string_view key) { Own().Remove(key); }
    bool IsEmpty() const { return Entries().Empty(); }

    // The map as one compact JSON object in the save file's value notation.
    std::string ExportToJson() const;
    // Replaces the map by the object in the text; false (and the map unchanged) when the text is
    // not such an object.
    bool ImportFromJson(std::string_view json);

    const engine::StoreContainer& Entries() const { return _view ? *_view : _container; }

    friend bool operator==(const SaveValueContainer& a, const SaveValueContainer& b) {
        return a.Entries() == b.Entries();
    }

private:
    void AddValue(std::string key, engine::StoreValue value);
    // The entries, copied in first when this is a view.
    engine::StoreContainer& Own();

    engine::StoreContainer _container;
    const engine::StoreContainer* _view = nullptr;
};

} // namespace Korvane::Scripts::SaveData::SaveValue
