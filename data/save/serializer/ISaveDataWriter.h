/*
 * Interface for writing a save file, either from a container's entries or from ready-made bytes;
 * the result tells whether the write succeeded.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/save/values/SaveValueContainer.h"

namespace Korvane::Scripts::SaveData {

class ISaveDataWriter {
public:
    virtual ~ISaveDataWriter() = default;

    virtual bool Write(const SaveValue::SaveValueContainer& container, const std::string& filePath) = 0;
    virtual bool WriteBytes(std::string_view bytes, const std::string& filePath) = 0;
};

} // namespace Korvane::Scripts::SaveData
