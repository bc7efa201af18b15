#include "data/save/serializer/ES3SaveDataReader.h"

#include <utility>

namespace Korvane::Scripts::SaveData::Serializer {

ES3SaveDataReader::ES3SaveDataReader(std::shared_ptr<SaveFileCache> files) : _files(std::move(files)) {}

SaveDataReadCondition ES3SaveDataReader::Read(SaveValue::SaveValueContainer& container, const std::string& filePath) {
    const SaveDataReadCondition result = LoadCache(filePath);
    if (result != SaveDataReadCondition::Failed) ReadValuesFromCache(container, filePath);
    return result;
}

std::optional<std::string> ES3SaveDataReader::ReadBytes(const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    if (!store.Exists()) return std::nullopt;
    return store.ReadBytes();
}

bool ES3SaveDataReader::RestoreBackup(const std::string& filePath) { return _files->StoreOf(filePath).RestoreBackup(); }

SaveDataReadCondition ES3SaveDataReader::LoadCache(const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    const bool existed = store.Exists();
    if (!existed) store.RestoreBackup();
    if (!store.Exists()) return SaveDataReadCondition::Failed;
    if (store.Load().Ok()) return existed ? SaveDataReadCondition::Success : SaveDataReadCondition::Restored;
    if (!store.RestoreBackup()) return SaveDataReadCondition::Failed;
    return store.Load().Ok() ? SaveDataReadCondition::Restored : SaveDataReadCondition::Failed;
}

void ES3SaveDataReader::ReadValuesFromCache(SaveValue::SaveValueContainer& container, const std::string& filePath) {
    const engine::StoreContainer& cache = _files->StoreOf(filePath).Cache();
    if (container.IsEmpty()) {
        container = SaveValue::SaveValueContainer(cache);
        return;
    }
    for (const auto& entry : cache) container.Add(entry.key, entry.value);
}

} // namespace Korvane::Scripts::SaveData::Serializer
