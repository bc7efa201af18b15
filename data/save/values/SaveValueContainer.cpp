/*
 * Implements a keyed map that either owns its entries or reads another container's through a
 * pointer. Adding goes through Own, which first turns a view into an owned copy; assignment and a
 * successful import replace the entries outright and drop the view.
 */
#include "data/save/values/SaveValueContainer.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveFileStore.h"

namespace Korvane::Scripts::SaveData::SaveValue {

SaveValueContainer& SaveValueContainer::operator=(const SaveValueContainer& other) {
    if (this != &other) {
        // Copied before the old entries go, since other may be a view onto this very container's
        // own entries. A copy that throws also leaves this map as it was.
        engine::StoreContainer copy = other.Entries();
        _container = std::move(copy);
        _view = nullptr;
    }
    return *this;
}

engine::StoreContainer& SaveValueContainer::Own() {
    if (_view) {
        _container = *_view;
        _view = nullptr;
    }
    return _container;
}

void SaveValueContainer::AddValue(std::string key, engine::StoreValue value) {
    engine::StoreContainer& entries = Own();
    if (entries.Contains(key)) {
        throw std::invalid_argument("an entry with the key \"" + key + "\" has already been added");
    }
    entries.Add(std::move(key), std::move(value));
}

std::string SaveValueContainer::ExportToJson() const {
    // The store writes one entry per line; the same document is re-emitted without white space.
    return nlohmann::ordered_json::parse(engine::SaveFileStore::Encode(Entries())).dump();
}

bool SaveValueContainer::ImportFromJson(std::string_view json) {
    engine::StoreContainer parsed;
    if (!engine::SaveFileStore::Decode(json, parsed).Ok()) return false;
    _container = std::move(parsed);
    _view = nullptr;
    return true;
}

} // namespace Korvane::Scripts::SaveData::SaveValue
