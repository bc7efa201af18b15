#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/ISaveData.h"
#include "data/save/SaveDataReadCondition.h"
#include "data/save/serializer/ISaveDataSerializer.h"

namespace Korvane::Scripts::SaveData {

// The records that share one save file, read and written all at once. The records belong to
// their owner; the bundle only keeps them in order.
class SaveDataBundle {
public:
    SaveDataBundle(std::unique_ptr<Serializer::ISaveDataSerializer> serializer, std::string fileName);

    const std::string& FileName() const { return _fileName; }

    // Appends the record and puts it at its defaults at once.
    void Add(ISaveData& saveData);
    const std::vector<ISaveData*>& SaveDataList() const { return _saveDataList; }

    // Imports every record that has an entry in the file and starts watching all of them.
    SaveDataReadCondition LoadAll();
    // Writes every record, unless none changed and the save is not forced.
    bool SaveAll(bool isForce);

    SaveFileBytes ReadBytes();
    bool WriteBytes(std::string_view bytes);

    // One record on its own, in a file named by the record.
    bool Load(ISaveData& saveData);
    bool Save(ISaveData& saveData);

private:
    std::vector<ISaveData*> _saveDataList;
    std::unique_ptr<Serializer::ISaveDataSerializer> _saveDataSerializer;
    std::string _fileName;
};

} // namespace Korvane::Scripts::SaveData
