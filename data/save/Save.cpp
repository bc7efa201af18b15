/*
 * Forwards saving, loading and transfer calls to the current SaveDataManager, fetched anew through
 * Instance() on each call, so nothing is cached here. DoSave alone adds work of its own before it
 * hands over.
 */
#include "data/save/Save.h"

#include "engine/core/Engine.h"

namespace Korvane::Scripts::SaveData {

bool Save::DoSave(bool isForce) {
    // The stamp must come first: Log is one of the records this save exports, so a date set
    // afterwards would miss the file.
    Log().SetLastSavedDate(engine::Engine::Current().clock().UtcNow());
    return SaveDataManager::Instance().Save(isForce);
}

bool Save::DoLoad() { return SaveDataManager::Instance().Load(); }

bool Save::IsRestored() { return SaveDataManager::Instance().IsRestored(); }

bool Save::IsSaveHeld() { return SaveDataManager::Instance().IsSaveHeld(); }

void Save::ChooseNewGame() { SaveDataManager::Instance().ChooseNewGame(); }

bool Save::HasSaveFailed() { return SaveDataManager::Instance().HasSaveFailed(); }

std::string Save::ReadByteStringJson() { return SaveDataManager::Instance().ReadByteStringJson(); }

bool Save::WriteByteStringJson(std::string_view byteStringJson) {
    return SaveDataManager::Instance().WriteByteStringJson(byteStringJson);
}

std::optional<std::string> Save::CheckByteStringJson(std::string_view byteStringJson) {
    return SaveDataManager::Instance().CheckByteStringJson(byteStringJson);
}

} // namespace Korvane::Scripts::SaveData
