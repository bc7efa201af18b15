#pragma once

#include <string>

#include "data/save/values/SaveValueContainer.h"

namespace Korvane::Scripts::SaveData {

// A save record as the bundle sees it.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual void ImportFrom(const SaveValue::SaveValueContainer& container) = 0;
    virtual void ExportTo(SaveValue::SaveValueContainer& container) const = 0;
    virtual void Initialize() = 0;
    virtual void StartWatchingUpdate() = 0;
    virtual bool IsUpdated() const = 0;
    virtual void ResetUpdated() = 0;
    // The record's key in the save file.
    virtual std::string FileName() const = 0;
};

} // namespace Korvane::Scripts::SaveData
