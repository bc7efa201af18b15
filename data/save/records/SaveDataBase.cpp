/*
 * Runs reset, import and export over the list of registered values. Until the first Initialize
 * that list is empty, so importing or exporting before it does nothing.
 */
#include "data/save/records/SaveDataBase.h"

namespace Korvane::Scripts::SaveData::SaveData {

SaveDataBase::~SaveDataBase() { _disposables.Dispose(); }

void SaveDataBase::ImportFrom(const SaveValue::SaveValueContainer& container) {
    for (ISaveValue* value : _saveValues) value->ImportFrom(container);
}

void SaveDataBase::ExportTo(SaveValue::SaveValueContainer& container) const {
    for (const ISaveValue* value : _saveValues) value->ExportTo(container);
}

void SaveDataBase::Initialize() {
    // Registering twice would list values twice, and in a record with rows SaveDataRows::Add would
    // throw on the repeated id.
    if (_saveValues.empty()) RegisterSaveValuesTo(_saveValues);
    for (ISaveValue* value : _saveValues) value->Initialize();
}

void SaveDataBase::StartWatchingUpdate() {
    // Dropping the old subscriptions first keeps one per value when watching is restarted.
    _disposables.Clear();
    for (ISaveValue* value : _saveValues) {
        // The first notice replays the current value at subscription; only later ones are changes.
        _disposables.Add(value->WatchUpdates([this] { _isUpdated = true; }));
    }
}

} // namespace Korvane::Scripts::SaveData::SaveData
