/*
 * Writes each kind of save value as text, with one overload per type so that SaveValue::ToString
 * picks its own at compile time.
 */
#include "data/save/values/SaveValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Korvane::Scripts::SaveData::SaveValue {

std::string SaveValueText(bool value) { return value ? "True" : "False"; }

std::string SaveValueText(int32_t value) { return std::to_string(value); }

std::string SaveValueText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back to the same float, with an upper-case exponent.
    char buffer[32];
    // to_chars ignores the locale, so the decimal mark is a dot, and it adds no terminating NUL,
    // hence the explicit end. 1e20 gives "1e+20", then "1E+20".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string SaveValueText(const std::string& value) { return value; }

std::string SaveValueText(engine::DateTime value) { return value.ToString(); }

std::string SaveValueText(engine::TimeSpan value) { return value.ToString(); }

} // namespace Korvane::Scripts::SaveData::SaveValue
