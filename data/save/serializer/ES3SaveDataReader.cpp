/*
 * Brings a save file into a container in two steps. LoadCache gets the file, or failing that its
 * backup, into the store's in-memory copy, and ReadValuesFromCache then hands those entries to the
 * container. ReadBytes skips both steps and returns the raw content for a transfer. The stores and
 * the report come from the shared SaveFileCache, so the writer works on the same copies.
 */
#include "data/save/serializer/ES3SaveDataReader.h"

#include <utility>

namespace Korvane::Scripts::SaveData::Serializer {

using Kind = SaveFileReport::Kind;
using Status = engine::SaveFileStore::Status;

ES3SaveDataReader::ES3SaveDataReader(std::shared_ptr<SaveFileCache> files) : _files(std::move(files)) {}

SaveDataReadCondition ES3SaveDataReader::Read(SaveValue::SaveValueContainer& container, const std::string& filePath) {
    const SaveDataReadCondition result = LoadCache(filePath);
    // With any other result the container stays as the caller passed it.
    if (result == SaveDataReadCondition::Success || result == SaveDataReadCondition::Restored) {
        ReadValuesFromCache(container, filePath);
    }
    return result;
}

std::optional<std::string> ES3SaveDataReader::ReadBytes(const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    // A missing file gives nothing and is not reported; a file that exists but fails to read also
    // gives nothing, but is.
    if (!store.Exists()) return std::nullopt;
    std::string error;
    std::optional<std::string> bytes = store.ReadBytes(&error);
    if (bytes) _files->Report().Succeeded(Kind::ReadBytes, filePath);
    else _files->Report().Failed(Kind::ReadBytes, filePath, "the save file could not be read for the transfer: " + error);
    return bytes;
}

// Goes straight to the store: unlike LoadCache, it does not look at the state of the current file
// first and reports nothing.
bool ES3SaveDataReader::RestoreBackup(const std::string& filePath) { return _files->StoreOf(filePath).RestoreBackup(); }

// Only a file whose content was read and is not a save file may give way to the backup, and only
// to a backup that reads. A file that could not be read at all may be a whole save that will read
// next time: neither it nor its backup is touched.
SaveDataReadCondition ES3SaveDataReader::LoadCache(const std::string& filePath) {
    engine::SaveFileStore& store = _files->StoreOf(filePath);
    SaveFileReport& report = _files->Report();
    const engine::SaveFileStore::Result file = store.Load();
    if (file.Ok()) {
        report.Succeeded(Kind::Read, filePath);
        // Also clears the Restore entry, so that a later fall back to the backup is logged again.
        report.Succeeded(Kind::Restore, filePath);
        return SaveDataReadCondition::Success;
    }
    // Must come before the restore below, which would replace a file that may still be whole.
    if (file.status == Status::ReadError || file.status == Status::TooLarge) {
        report.Failed(Kind::Read, filePath,
                      "the save file was not read (" + file.message + "); it and its backup are left as they are");
        return SaveDataReadCondition::Unread;
    }

    const engine::SaveFileStore::Result backup = store.RestoreFromBackup();
    if (backup.Ok()) {
        report.Succeeded(Kind::Read, filePath);
        // The data was read, yet the restore is reported as a failure so that the swap shows in
        // the log.
        report.Failed(Kind::Restore, filePath,
                      "the backup '" + store.BackupPath().string() + "' was put in place of the save file (" +
                          file.message + ")");
        return SaveDataReadCondition::Restored;
    }
    // Neither file exists, as before a first save, so nothing is logged. A missing file with a
    // damaged backup goes on to Unread instead.
    if (file.status == Status::NotFound && backup.status == Status::NotFound) return SaveDataReadCondition::Failed;
    const std::string backupTrouble = backup.status == Status::WriteError
                                          ? "its backup reads but could not be put in its place (" + backup.message + ")"
                                          : "nor was its backup (" + backup.message + ")";
    report.Failed(Kind::Read, filePath,
                  "the save file was not read (" + file.message + "), " + backupTrouble + "; both are left as they are");
    return SaveDataReadCondition::Unread;
}

void ES3SaveDataReader::ReadValuesFromCache(SaveValue::SaveValueContainer& container, const std::string& filePath) {
    const engine::StoreContainer& cache = _files->StoreOf(filePath).Cache();
    // An empty container is replaced as a whole; one that already has entries keeps its content
    // and gets the file's entries added one by one.
    if (container.IsEmpty()) {
        container = SaveValue::SaveValueContainer(cache);
        return;
    }
    for (const auto& entry : cache) container.Add(entry.key, entry.value);
}

} // namespace Korvane::Scripts::SaveData::Serializer
