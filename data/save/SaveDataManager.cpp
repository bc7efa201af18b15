/*
 * Owns the records and the bundle that reads and writes them, and decides when a save may reach
 * the disk. Initialize builds everything at defaults; Load then fills the records and sets the
 * flags that Save consults, so a save that is not forced needs a load first. The transfer methods
 * work on whole files: one packs their bytes from disk, one replaces them, one merely inspects a
 * payload. None of them changes the records in memory, so a replaced file takes effect at the next
 * Load.
 */
#include "data/save/SaveDataManager.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <utility>

#include "data/save/TransferPayload.h"
#include "data/save/serializer/SaveDataSerializerFactory.h"
#include "engine/core/Engine.h"
#include "engine/storage/Base64.h"
#include "engine/storage/SaveFileStore.h"

namespace Korvane::Scripts::SaveData {

SaveDataManager::SaveDataManager() { Initialize(); }

template <class Record>
void SaveDataManager::Make(std::unique_ptr<Record>& field, SaveDataBundle& bundle) {
    // The field is filled before Add, which keeps a pointer to the new record and sets its
    // defaults.
    field = std::make_unique<Record>();
    bundle.Add(*field);
}

void SaveDataManager::Initialize() {
    // The old bundles point at the records that the Make calls below replace, so they go first.
    _saveDataBundles.clear();
    auto bundle = std::make_unique<SaveDataBundle>(Serializer::SaveDataSerializerFactory::Create(), BundleFileName);
    // The order of these calls is the order in which the records are imported and exported.
    Make(_player, *bundle);
    Make(_store, *bundle);
    Make(_playerEnergy, *bundle);
    Make(_salesHolder, *bundle);
    Make(_items, *bundle);
    Make(_recipes, *bundle);
    Make(_storeTables, *bundle);
    Make(_storeInteriors, *bundle);
    Make(_backgroundSale, *bundle);
    Make(_letters, *bundle);
    Make(_shops, *bundle);
    Make(_shopMaking, *bundle);
    Make(_dungeonStages, *bundle);
    Make(_soldierStatus, *bundle);
    Make(_config, *bundle);
    Make(_achievements, *bundle);
    Make(_log, *bundle);
    Make(_tutorials, *bundle);
    Make(_rewardBonuses, *bundle);
    Make(_lastUpdatedTime, *bundle);
    _saveDataBundles.push_back(std::move(bundle));
}

bool SaveDataManager::Load() {
    bool loaded = true;
    bool unread = false;
    for (const auto& bundle : _saveDataBundles) {
        const SaveDataReadCondition condition = bundle->LoadAll();
        // Failed, meaning no file at all, also makes the result false but does not hold the saves:
        // a first start returns false here and can still save.
        loaded = loaded && (condition == SaveDataReadCondition::Success || condition == SaveDataReadCondition::Restored);
        if (condition == SaveDataReadCondition::Restored) _isRestored = true;
        if (condition == SaveDataReadCondition::Unread) unread = true;
    }
    // Set even when nothing was read, so that unforced saves work in a new game.
    _isLoaded = true;
    _isSaveHeld = unread;
    _heldReported = false;
    return loaded;
}

// A save over a file that could not be read would make it (and, with the next save, its backup)
// the defaults of a new game: the player's save would be gone for a moment's trouble.
bool SaveDataManager::Save(bool isForce) {
    if (!_isLoaded && !isForce) return false;
    if (_isSaveHeld) {
        // exchange returns the old flag while setting it, so repeated saves after one load report
        // only once; Load rearms it.
        if (!std::exchange(_heldReported, true)) {
            engine::ReportError(std::make_exception_ptr(std::runtime_error(
                                    "not saving: the save file could not be read at the last load, and nothing is "
                                    "written over it until it reads or a new game is chosen")),
                                "save file");
        }
        return false;
    }
    bool saved = true;
    // SaveAll stands to the left of && so that a bundle is still written after an earlier one
    // failed.
    for (const auto& bundle : _saveDataBundles) saved = bundle->SaveAll(isForce) && saved;
    _hasSaveFailed = !saved;
    return saved;
}

std::string SaveDataManager::ReadByteStringJson() {
    TransferPayload::Files files;
    for (const auto& bundle : _saveDataBundles) {
        SaveFileBytes read = bundle->ReadBytes();
        // A payload without a file that is there would move a game that is not this one.
        if (read.Unreadable()) return "";
        if (read.bytes) files.emplace(bundle->FileName(), std::move(*read.bytes));
    }
    return TransferPayload::Make(files);
}

bool SaveDataManager::WriteByteStringJson(std::string_view byteStringJson) {
    std::optional<std::map<std::string, std::string>> members = TransferPayload::ParseMembers(byteStringJson);
    if (!members) throw std::invalid_argument("the transfer payload is not a JSON object of strings");

    // Every file is checked before the first is written, so a refused payload leaves all as it was.
    // The bundles name the files; a member that names none of them is ignored.
    std::vector<std::pair<SaveDataBundle*, std::string>> writes;
    for (const auto& bundle : _saveDataBundles) {
        auto member = members->find(bundle->FileName());
        if (member == members->end()) continue;
        std::optional<std::string> bytes = engine::Base64::Decode(member->second);
        if (!bytes) throw std::invalid_argument("the transfer payload's \"" + bundle->FileName() + "\" is not Base64");
        engine::StoreContainer content;
        if (!engine::SaveFileStore::Decode(*bytes, content).Ok()) {
            throw std::invalid_argument("the transfer payload's \"" + bundle->FileName() + "\" is not a save file");
        }
        writes.emplace_back(bundle.get(), std::move(*bytes));
    }

    bool success = true;
    // As in Save, the call comes before &&, so one failed write does not skip the files after it.
    for (const auto& [bundle, bytes] : writes) success = bundle->WriteBytes(bytes) && success;
    return success;
}

std::optional<std::string> SaveDataManager::CheckByteStringJson(std::string_view byteStringJson) const {
    const std::optional<std::map<std::string, std::string>> members = TransferPayload::ParseMembers(byteStringJson);
    if (!members) return std::nullopt;
    std::optional<std::string> userId;
    for (const auto& bundle : _saveDataBundles) {
        auto member = members->find(bundle->FileName());
        // The game's own file must come: a payload without it would move no game.
        if (member == members->end()) return std::nullopt;
        const std::optional<std::string> bytes = engine::Base64::Decode(member->second);
        // The size is checked before Decode, so an oversized file is refused without being parsed.
        if (!bytes || bytes->size() > engine::SaveFileStore::MaxFileBytes) return std::nullopt;
        engine::StoreContainer content;
        if (!engine::SaveFileStore::Decode(*bytes, content).Ok()) return std::nullopt;
        // The user id sits two levels down, under the config record's entry and there under "uid";
        // _config serves only to name that entry.
        const auto* config = content.GetIf<engine::StoreContainer>(_config->FileName());
        const auto* uid = config ? config->GetIf<std::string>("uid") : nullptr;
        if (uid) userId = *uid;
    }
    // Length and digits are both tested: 32 characters with an upper-case A among them are
    // refused, and so are 31 valid digits.
    if (!userId || userId->size() != 32) return std::nullopt;
    for (char c : *userId) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return userId;
}

} // namespace Korvane::Scripts::SaveData
