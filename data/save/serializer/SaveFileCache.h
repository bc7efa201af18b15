#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/save/serializer/SaveFileReport.h"
#include "engine/storage/SaveFileStore.h"

namespace Korvane::Scripts::SaveData::Serializer {

// The save-file store of each file in the data folder, with its in-memory copy. The reader and
// the writer share one, so a write lays the records over the copy taken at the last read.
class SaveFileCache {
public:
    // The store of the named file in the current data folder.
    engine::SaveFileStore& StoreOf(const std::string& filePath);
    // Where the reader and the writer report what went wrong.
    SaveFileReport& Report() { return _report; }

private:
    SaveFileReport _report;
    std::map<std::filesystem::path, std::unique_ptr<engine::SaveFileStore>> _stores;
};

} // namespace Korvane::Scripts::SaveData::Serializer
