/*
 * Finds the store of a file, creating it on first use. The full path is the key, so the same name
 * under another data folder gets a separate store.
 */
#include "data/save/serializer/SaveFileCache.h"

#include "engine/storage/DataFolder.h"

namespace Korvane::Scripts::SaveData::Serializer {

engine::SaveFileStore& SaveFileCache::StoreOf(const std::string& filePath) {
    std::filesystem::path path = engine::DataFolder::Path() / filePath;
    auto it = _stores.find(path);
    if (it == _stores.end()) {
        it = _stores.emplace(path, std::make_unique<engine::SaveFileStore>(path)).first;
    }
    // Stores are not removed here, so the reference stays valid as long as the cache.
    return *it->second;
}

} // namespace Korvane::Scripts::SaveData::Serializer
