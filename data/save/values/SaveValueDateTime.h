#pragma once

#include <string>

#include "data/save/values/SaveValue.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveValue {

// A UTC date-time.
class SaveValueDateTime : public SaveValue<engine::DateTime> {
public:
    SaveValueDateTime(std::string key, engine::DateTime defaultValue)
        : SaveValue<engine::DateTime>(std::move(key), defaultValue) {}

    // A sum beyond the calendar's ends stops at the end: a date read from a file may lie anywhere
    // in it, and a shift must not throw out of a game rule.
    void Add(engine::TimeSpan span);
};

} // namespace Korvane::Scripts::SaveData::SaveValue
