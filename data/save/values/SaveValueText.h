#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveValue {

// The text of a save value's content, as its own type writes it ("True", "12", "0.5", ...).
std::string SaveValueText(bool value);
std::string SaveValueText(int32_t value);
std::string SaveValueText(float value);
std::string SaveValueText(const std::string& value);
std::string SaveValueText(engine::DateTime value);
std::string SaveValueText(engine::TimeSpan value);

} // namespace Korvane::Scripts::SaveData::SaveValue
