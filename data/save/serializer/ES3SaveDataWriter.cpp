#include "data/save/serializer/ES3SaveDataWriter.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Korvane::Scripts::SaveData::Serializer {

using Kind = SaveFileReport::Kind;

namespace {

// The backup becomes a second name of the current file: every write replaces the file by a new
// one, never in place, so the backup keeps the old content without its bytes being copied.
// Where the file system has no hard links, the store copies the file instead.
bool LinkOrCopy(engine::SaveFileStore& store) {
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

// Only a file that reads becomes the backup: a damaged or unreadable one must never take the
// place of a backup that may be the last whole save.
bool ES3SaveDataWriter::BackUp(engine::SaveFileStore& store, const std::string& filePath) {
    SaveFileReport& report = _files->Report();
    if (!store.Exists()) return false;
    if (!store.FileReads()) {
        report.Failed(Kind::Backup, filePath,
                      "'" + store.FilePath().string() + "' does not read as a save file, so the backup '" +
                          store.BackupPath().string() + "' is kept as it is");
        return false;
    }
    if (!LinkOrCopy(store)) {
        report.Failed(Kind::Backup, filePath, "the backup of '" + store.FilePath().string() + "' could not be made: " + store.LastError());
        return false;
    }
    report.Succeeded(Kind::Backup, filePath);
    return true;
}

// A failed write puts the backup back only when this write made it: a backup that could not be
// refreshed is older than the file, and putting it back would throw away the last saves.
bool ES3SaveDataWriter::Write(const SaveValue::SaveValueContainer& container, const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    const bool backedUp = BackUp(store, filePath);
    for (const auto& entry : container.Entries()) store.Put(entry.key, entry.value);
    if (store.Store()) {
        _files->Report().Succeeded(Kind::Write, filePath);
        return true;
    }
    _files->Report().Failed(Kind::Write, filePath, "the game could not be saved to '" + store.FilePath().string() + "': " + store.LastError());
    if (backedUp) store.RestoreBackup();
    return false;
}

bool ES3SaveDataWriter::WriteBytes(std::string_view bytes, const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    const bool backedUp = BackUp(store, filePath);
    if (store.WriteBytes(bytes)) {
        _files->Report().Succeeded(Kind::WriteBytes, filePath);
        return true;
    }
    _files->Report().Failed(Kind::WriteBytes, filePath, "the transferred save could not be written to '" + store.FilePath().string() + "': " + store.LastError());
    if (backedUp) store.RestoreBackup();
    return false;
}

bool ES3SaveDataWriter::CreateBackup(const std::string& filePath) { return BackUp(_files->StoreOf(filePath), filePath); }

bool ES3SaveDataWriter::RestoreBackup(const std::string& filePath) { return _files->StoreOf(filePath).RestoreBackup(); }

} // namespace Korvane::Scripts::SaveData::Serializer
