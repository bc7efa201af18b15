#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/save/serializer/ISaveDataWriter.h"
#include "data/save/serializer/SaveFileCache.h"

namespace Korvane::Scripts::SaveData::Serializer {

// Writes save files through the key-value store, copying the previous file to the backup first
// (when it reads). What goes wrong goes to the error log.
class ES3SaveDataWriter : public ISaveDataWriter {
public:
    explicit ES3SaveDataWriter(std::shared_ptr<SaveFileCache> files);

    // Lays the container's entries over the in-memory copy and stores it as the file.
    bool Write(const SaveValue::SaveValueContainer& container, const std::string& filePath) override;
    // Writes the bytes as the file, unchecked; the in-memory copy is not touched.
    bool WriteBytes(std::string_view bytes, const std::string& filePath) override;
    bool CreateBackup(const std::string& filePath);
    bool RestoreBackup(const std::string& filePath);

private:
    bool BackUp(engine::SaveFileStore& store, const std::string& filePath);

    std::shared_ptr<SaveFileCache> _files;
};

} // namespace Korvane::Scripts::SaveData::Serializer
