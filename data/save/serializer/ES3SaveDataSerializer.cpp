/*
 * Forwards every call to the reader or the writer and returns their results unchanged; the only
 * work done here is joining the two over one cache.
 */
#include "data/save/serializer/ES3SaveDataSerializer.h"

namespace Korvane::Scripts::SaveData::Serializer {

// Makes the one cache and delegates to the private constructor, which gives it to both halves.
// With two caches, a write would not build on the copy taken at the last read.
ES3SaveDataSerializer::ES3SaveDataSerializer() : ES3SaveDataSerializer(std::make_shared<SaveFileCache>()) {}

ES3SaveDataSerializer::ES3SaveDataSerializer(const std::shared_ptr<SaveFileCache>& files)
    : _reader(files), _writer(files) {}

bool ES3SaveDataSerializer::Serialize(const SaveValue::SaveValueContainer& container, const std::string& filePath) {
    return _writer.Write(container, filePath);
}

SaveDataReadCondition ES3SaveDataSerializer::Deserialize(SaveValue::SaveValueContainer& container,
                                                         const std::string& filePath) {
    return _reader.Read(container, filePath);
}

SaveFileBytes ES3SaveDataSerializer::ReadBytes(const std::string& filePath) {
    return _reader.ReadBytes(filePath);
}

bool ES3SaveDataSerializer::WriteBytes(std::string_view bytes, const std::string& filePath) {
    return _writer.WriteBytes(bytes, filePath);
}

} // namespace Korvane::Scripts::SaveData::Serializer
