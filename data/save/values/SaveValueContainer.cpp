#include "data/save/values/SaveValueContainer.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveFileStore.h"

namespace Korvane::Scripts::SaveData::SaveValue {

void SaveValueContainer::AddValue(std::string key, engine::StoreValue value) {
    if (_container.Contains(key)) {
        throw std::invalid_argument("an entry with the key \"" + key + "\" has already been added");
    }
    _container.Add(std::move(key), std::move(value));
}

std::string SaveValueContainer::ExportToJson() const {
    // The store writes one entry per line; the same document is re-emitted without white space.
    return nlohmann::ordered_json::parse(engine::SaveFileStore::Encode(_container)).dump();
}

bool SaveValueContainer::ImportFromJson(std::string_view json) {
    engine::StoreContainer parsed;
    if (!engine::SaveFileStore::Decode(json, parsed).Ok()) return false;
    _container = std::move(parsed);
    return true;
}

} // namespace Korvane::Scripts::SaveData::SaveValue
