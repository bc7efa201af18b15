#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "foundation/I2LocalizationUtility.h"

namespace Korvane {

// Localised texts, composite formatting and rich-text tags.
class StringExtensions {
public:
    StringExtensions() = delete;

    // The term's text in the current language; "NULL" when it has none.
    static std::string Localized(std::string_view key) {
        return Scripts::System::I2LocalizationUtility::GetLocalizedString(key);
    }
    // The term's text with {0}, {1}... filled in from `values`.
    template <class First, class... Rest>
    static std::string Localized(std::string_view key, const First& first, const Rest&... rest) {
        return engine::Format(Localized(key), first, rest...);
    }

    template <class... Args>
    static std::string Formats(std::string_view format, const Args&... values) {
        return engine::Format(format, values...);
    }

    // "<color=#RRGGBBAA>text</color>" with the colour's bytes.
    static std::string AddColorTag(std::string_view text, engine::Color color);
    // "<size=N>text</size>".
    static std::string AddSizeTag(std::string_view text, int size);
    // "<size=+N>text</size>", "<size=-N>..." or, for zero, an empty size.
    static std::string AddRelativeSizeTag(std::string_view text, int size);
};

} // namespace Korvane
