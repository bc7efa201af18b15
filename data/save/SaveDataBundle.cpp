/*
 * Moves a group of records between memory and one save file. Loading deserializes the file into a
 * container and hands each record the entry stored under its own FileName(); saving has each
 * record export into a fresh container and files it under that same name. Only records passed to
 * Add beforehand take part in LoadAll and SaveAll, in the order they were added.
 */
#include "data/save/SaveDataBundle.h"

#include <algorithm>
#include <utility>

namespace Korvane::Scripts::SaveData {

using SaveValue::SaveValueContainer;

SaveDataBundle::SaveDataBundle(std::unique_ptr<Serializer::ISaveDataSerializer> serializer, std::string fileName)
    : _saveDataSerializer(std::move(serializer)), _fileName(std::move(fileName)) {}

void SaveDataBundle::Add(ISaveData& saveData) {
    // Only the address is kept, so the record must stay where it is for as long as the bundle uses
    // it.
    _saveDataList.push_back(&saveData);
    saveData.Initialize();
}

SaveDataReadCondition SaveDataBundle::LoadAll() {
    SaveValueContainer file;
    const SaveDataReadCondition condition = _saveDataSerializer->Deserialize(file, _fileName);
    for (ISaveData* saveData : _saveDataList) {
        // An entry that is not a container is no record of this game: the record keeps its values.
        if (const engine::StoreContainer* entry = file.FindContainer(saveData->FileName())) {
            saveData->ImportFrom(SaveValueContainer::View(*entry));
        }
        // Runs after the import, and for records without an entry too, since SaveAll asks the
        // records whether they were updated.
        saveData->StartWatchingUpdate();
    }
    return condition;
}

bool SaveDataBundle::SaveAll(bool isForce) {
    if (!isForce && std::none_of(_saveDataList.begin(), _saveDataList.end(),
                                 [](const ISaveData* saveData) { return saveData->IsUpdated(); })) {
        return true;
    }
    SaveValueContainer file;
    for (const ISaveData* saveData : _saveDataList) {
        SaveValueContainer record;
        saveData->ExportTo(record);
        file.Add(saveData->FileName(), std::move(record));
    }
    return _saveDataSerializer->Serialize(file, _fileName);
}

std::optional<std::string> SaveDataBundle::ReadBytes() { return _saveDataSerializer->ReadBytes(_fileName); }

bool SaveDataBundle::WriteBytes(std::string_view bytes) { return _saveDataSerializer->WriteBytes(bytes, _fileName); }

bool SaveDataBundle::Load(ISaveData& saveData) {
    SaveValueContainer container;
    const SaveDataReadCondition condition = _saveDataSerializer->Deserialize(container, saveData.FileName());
    // On Failed or Unread the record is left untouched.
    if (condition == SaveDataReadCondition::Success || condition == SaveDataReadCondition::Restored) {
        saveData.ImportFrom(container);
    }
    return true;
}

bool SaveDataBundle::Save(ISaveData& saveData) {
    SaveValueContainer container;
    saveData.ExportTo(container);
    return _saveDataSerializer->Serialize(container, saveData.FileName());
}

} // namespace Korvane::Scripts::SaveData
