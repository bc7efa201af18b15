#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class StoreValue;

// An ordered map from string keys to store values. Entries keep their insertion order, so the
// same content always gives the same file; lookups go through an index.
class StoreContainer {
public:
    struct Entry; // { std::string key; StoreValue value; }, defined in StoreValue.h

    StoreContainer();
    StoreContainer(const StoreContainer& other);
    StoreContainer(StoreContainer&& other) noexcept;
    StoreContainer& operator=(const StoreContainer& other);
    StoreContainer& operator=(StoreContainer&& other) noexcept;
    ~StoreContainer();

    // Appends an entry; false (and nothing changed) when the key is already present.
    bool Add(std::string key, StoreValue value);
    // Replaces the value of a present key in its place, else appends.
    void Put(std::string key, StoreValue value);
    // False when the key was not present.
    bool Remove(std::string_view key);
    void Clear();

    bool Contains(std::string_view key) const;
    const StoreValue* Find(std::string_view key) const;
    // The value under the key when it holds exactly the kind T; nothing when absent or of another kind.
    template <class T>
    std::optional<T> Get(std::string_view key) const;
    // As Get, without copying; for nested containers and long strings.
    template <class T>
    const T* GetIf(std::string_view key) const;

    std::vector<std::string> Keys() const;
    size_t Size() const;
    bool Empty() const;

    // Entries in insertion order.
    const Entry* begin() const;
    const Entry* end() const;

    // Same entries in the same order.
    friend bool operator==(const StoreContainer& a, const StoreContainer& b);

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> _index;
};

} // namespace engine

// StoreValue holds a StoreContainer, and the container's templates need a complete StoreValue:
// either header gives both.
#include "engine/storage/StoreValue.h"
