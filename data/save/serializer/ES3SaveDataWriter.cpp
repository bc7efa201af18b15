#include "data/save/serializer/ES3SaveDataWriter.h"

#include <utility>

namespace Korvane::Scripts::SaveData::Serializer {

ES3SaveDataWriter::ES3SaveDataWriter(std::shared_ptr<SaveFileCache> files) : _files(std::move(files)) {}

// A failed write puts the backup back only when this write made it: a backup that could not be
// refreshed is older than the file, and putting it back would throw away the last saves.
bool ES3SaveDataWriter::Write(const SaveValue::SaveValueContainer& container, const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    const bool backedUp = store.CreateBackup();
    for (const auto& entry : container.Entries()) store.Put(entry.key, entry.value);
    if (store.Store()) return true;
    if (backedUp) store.RestoreBackup();
    return false;
}

bool ES3SaveDataWriter::WriteBytes(std::string_view bytes, const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    const bool backedUp = store.CreateBackup();
    if (store.WriteBytes(bytes)) return true;
    if (backedUp) store.RestoreBackup();
    return false;
}

bool ES3SaveDataWriter::CreateBackup(const std::string& filePath) { return _files->StoreOf(filePath).CreateBackup(); }

bool ES3SaveDataWriter::RestoreBackup(const std::string& filePath) { return _files->StoreOf(filePath).RestoreBackup(); }

} // namespace Korvane::Scripts::SaveData::Serializer
