/*
 * Interface for reading a save file, either as entries into a container or as raw bytes.
 */
#pragma once

#include <optional>
#include <string>

#include "data/save/SaveDataReadCondition.h"
#include "data/save/SaveFileBytes.h"
#include "data/save/values/SaveValueContainer.h"

namespace Korvane::Scripts::SaveData {

class ISaveDataReader {
public:
    virtual ~ISaveDataReader() = default;

    // Callers must check the returned condition: an untouched container does not show by itself
    // that the read failed.
    virtual SaveDataReadCondition Read(SaveValue::SaveValueContainer& container, const std::string& filePath) = 0;
    virtual SaveFileBytes ReadBytes(const std::string& filePath) = 0;
};

} // namespace Korvane::Scripts::SaveData
