/*
 * Declares a serializer that fulfils its interface by delegation: reads go to _reader and writes
 * to _writer, while callers need to know neither.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/serializer/ES3SaveDataReader.h"
#include "data/save/serializer/ES3SaveDataWriter.h"
#include "data/save/serializer/ISaveDataSerializer.h"

namespace Korvane::Scripts::SaveData::Serializer {

// The game's one serializer: a reader and a writer over the same save-file stores.
class ES3SaveDataSerializer : public ISaveDataSerializer {
public:
    ES3SaveDataSerializer();

    bool Serialize(const SaveValue::SaveValueContainer& container, const std::string& filePath) override;
    SaveDataReadCondition Deserialize(SaveValue::SaveValueContainer& container, const std::string& filePath) override;
    SaveFileBytes ReadBytes(const std::string& filePath) override;
    bool WriteBytes(std::string_view bytes, const std::string& filePath) override;

private:
    // Private, so outside code cannot supply a cache; it exists for the default constructor to
    // pass the same pointer twice.
    explicit ES3SaveDataSerializer(const std::shared_ptr<SaveFileCache>& files);

    // Reader and writer each hold a shared pointer to the cache, so neither depends on the other's
    // lifetime.
    ES3SaveDataReader _reader;
    ES3SaveDataWriter _writer;
};

} // namespace Korvane::Scripts::SaveData::Serializer
