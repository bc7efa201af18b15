/*
 * A saved text: the base template supplies storage, change notices and file import and export,
 * unbounded in length.
 */
#pragma once

#include <string>

#include "data/save/values/SaveValue.h"

namespace Korvane::Scripts::SaveData::SaveValue {

class SaveValueString : public SaveValue<std::string> {
public:
    SaveValueString(std::string key, std::string defaultValue)
        : SaveValue<std::string>(std::move(key), std::move(defaultValue)) {}
};

} // namespace Korvane::Scripts::SaveData::SaveValue
