/*
 * A saved flag: storage, change notices and file import and export all come from the base
 * template.
 */
#pragma once

#include <string>

#include "data/save/values/SaveValue.h"

namespace Korvane::Scripts::SaveData::SaveValue {

class SaveValueBoolean : public SaveValue<bool> {
public:
    SaveValueBoolean(std::string key, bool defaultValue) : SaveValue<bool>(std::move(key), defaultValue) {}
};

} // namespace Korvane::Scripts::SaveData::SaveValue
