#pragma once

#include <string>
#include <string_view>

namespace Korvane::Scripts::System {

// Term lookup in the localisation's current language.
class I2LocalizationUtility {
public:
    I2LocalizationUtility() = delete;

    // What a term without text reads as on screen.
    static constexpr std::string_view MissingText = "NULL";

    // The term's text, or "NULL" when the term is missing or its text is empty.
    static std::string GetLocalizedString(std::string_view key);
};

} // namespace Korvane::Scripts::System
