#pragma once

#include <string>

#include "data/save/values/SaveValue.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveValue {

// A duration, unbounded (it may become negative). Kept in the file as a 64-bit tick count.
class SaveValueTimeSpan : public SaveValue<engine::TimeSpan> {
public:
    SaveValueTimeSpan(std::string key, engine::TimeSpan defaultValue)
        : SaveValue<engine::TimeSpan>(std::move(key), defaultValue) {}

    // A result beyond the tick range stops at its end instead of throwing: a duration read from a
    // file may be any 64-bit count.
    void Add(engine::TimeSpan span);
    void Sub(engine::TimeSpan span);
};

} // namespace Korvane::Scripts::SaveData::SaveValue
