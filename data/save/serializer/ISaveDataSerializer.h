#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/save/SaveDataReadCondition.h"
#include "data/save/SaveFileBytes.h"
#include "data/save/values/SaveValueContainer.h"

namespace Korvane::Scripts::SaveData::Serializer {

// Moves whole containers and raw file content in and out of save files in the data folder.
class ISaveDataSerializer {
public:
    virtual ~ISaveDataSerializer() = default;

    virtual bool Serialize(const SaveValue::SaveValueContainer& container, const std::string& filePath) = 0;
    virtual SaveDataReadCondition Deserialize(SaveValue::SaveValueContainer& container, const std::string& filePath) = 0;
    virtual SaveFileBytes ReadBytes(const std::string& filePath) = 0;
    virtual bool WriteBytes(std::string_view bytes, const std::string& filePath) = 0;
};

} // namespace Korvane::Scripts::SaveData::Serializer
