#include "data/save/serializer/ES3SaveDataWriter.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Korvane::Scripts::SaveData::Serializer {

namespace {

// The backup becomes a second name of the current file: every write replaces the file by a new
// one, never in place, so the backup keeps the old content without its bytes being copied.
// Where the file system has no hard links, the store copies the file instead.
bool BackUp(engine::SaveFileStore& store) {
    if (!store.Exists()) return false;
    std::filesystem::path link = store.BackupPath();
    link += ".new";
    std::error_code ec;
    std::filesystem::remove(link, ec);
    std::filesystem::create_hard_link(store.FilePath(), link, ec);
    if (!ec) {
        std::filesystem::rename(link, store.BackupPath(), ec);
        if (!ec) return true;
        std::filesystem::remove(link, ec);
    }
    return store.CreateBackup();
}

} // namespace

ES3SaveDataWriter::ES3SaveDataWriter(std::shared_ptr<SaveFileCache> files) : _files(std::move(files)) {}

// A failed write puts the backup back only when this write made it: a backup that could not be
// refreshed is older than the file, and putting it back would throw away the last saves.
bool ES3SaveDataWriter::Write(const SaveValue::SaveValueContainer& container, const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    const bool backedUp = BackUp(store);
    for (const auto& entry : container.Entries()) store.Put(entry.key, entry.value);
    if (store.Store()) return true;
    if (backedUp) store.RestoreBackup();
    return false;
}

bool ES3SaveDataWriter::WriteBytes(std::string_view bytes, const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    const bool backedUp = BackUp(store);
    if (store.WriteBytes(bytes)) return true;
    if (backedUp) store.RestoreBackup();
    return false;
}

bool ES3SaveDataWriter::CreateBackup(const std::string& filePath) { return BackUp(_files->StoreOf(filePath)); }

bool ES3SaveDataWriter::RestoreBackup(const std::string& filePath) { return _files->StoreOf(filePath).RestoreBackup(); }

} // namespace Korvane::Scripts::SaveData::Serializer
