#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/save/serializer/ISaveDataReader.h"
#include "data/save/serializer/SaveFileCache.h"

namespace Korvane::Scripts::SaveData::Serializer {

// Reads save files through the key-value store, falling back to the backup copy when the file
// is missing or damaged (and the backup reads). What goes wrong goes to the error log.
class ES3SaveDataReader : public ISaveDataReader {
public:
    explicit ES3SaveDataReader(std::shared_ptr<SaveFileCache> files);

    // Fills the container with the file's entries when it was read (from the file or the backup).
    SaveDataReadCondition Read(SaveValue::SaveValueContainer& container, const std::string& filePath) override;
    // Nothing when the file does not exist or cannot be read.
    std::optional<std::string> ReadBytes(const std::string& filePath) override;
    // True when a backup existed and was put in place of the file.
    bool RestoreBackup(const std::string& filePath);

private:
    SaveDataReadCondition LoadCache(const std::string& filePath);
    void ReadValuesFromCache(SaveValue::SaveValueContainer& container, const std::string& filePath);

    std::shared_ptr<SaveFileCache> _files;
};

} // namespace Korvane::Scripts::SaveData::Serializer
