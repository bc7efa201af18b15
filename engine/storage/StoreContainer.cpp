/*
 * Stores key/value entries in a vector that sets their order, with a hash index mapping each key
 * to its position in that vector. Lookups go through the index, while iteration, Keys and
 * comparison read the vector directly. Each change has to update both, so that every index
 * position names the entry with the same key.
 */
#include "engine/storage/StoreContainer.h"

#include <utility>

namespace engine {

// Defaulted here because Entry is still incomplete where the header defines the class.
StoreContainer::StoreContainer() = default;
StoreContainer::StoreContainer(const StoreContainer& other) = default;
StoreContainer::StoreContainer(StoreContainer&& other) noexcept = default;
StoreContainer& StoreContainer::operator=(const StoreContainer& other) = default;
StoreContainer& StoreContainer::operator=(StoreContainer&& other) noexcept = default;
StoreContainer::~StoreContainer() = default;

bool StoreContainer::Add(std::string key, StoreValue value) {
    if (_index.find(std::string_view(key)) != _index.end()) return false;
    // The index takes its own copy of the key, so this must come before the key is moved into the
    // entry. The size before the append is the new entry's position.
    _index.emplace(key, _entries.size());
    _entries.push_back(Entry{std::move(key), std::move(value)});
    return true;
}

void StoreContainer::Put(std::string key, StoreValue value) {
    auto it = _index.find(std::string_view(key));
    if (it != _index.end()) {
        _entries[it->second].value = std::move(value);
        return;
    }
    _index.emplace(key, _entries.size());
    _entries.push_back(Entry{std::move(key), std::move(value)});
}

bool StoreContainer::Remove(std::string_view key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    size_t at = it->second;
    _index.erase(it);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the gap have moved down by one: removing position 1 of a, b, c changes c from
    // 2 to 1. Removal therefore costs time linear in the container's size.
    for (auto& [name, position] : _index) {
        if (position > at) --position;
    }
    return true;
}

void StoreContainer::Clear() {
    _entries.clear();
    _index.clear();
}

bool StoreContainer::Contains(std::string_view key) const { return _index.find(key) != _index.end(); }

// The pointer leads into _entries, so adding or removing an entry can invalidate it.
const StoreValue* StoreContainer::Find(std::string_view key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].value;
}

std::vector<std::string> StoreContainer::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.key);
    return keys;
}

size_t StoreContainer::Size() const { return _entries.size(); }

bool StoreContainer::Empty() const { return _entries.empty(); }

const StoreContainer::Entry* StoreContainer::begin() const { return _entries.data(); }

const StoreContainer::Entry* StoreContainer::end() const { return _entries.data() + _entries.size(); }

bool operator==(const StoreContainer& a, const StoreContainer& b) {
    if (a._entries.size() != b._entries.size()) return false;
    for (size_t i = 0; i < a._entries.size(); ++i) {
        if (a._entries[i].key != b._entries[i].key) return false;
        // Values of different kinds are unequal even when the numbers match, as with int32 1 and
        // int64 1.
        if (a._entries[i].value.AsVariant() != b._entries[i].value.AsVariant()) return false;
    }
    return true;
}

} // namespace engine
