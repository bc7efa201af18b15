/*
 * Looks a term up in the current localisation and returns a copy, with a fixed text for a null
 * result.
 */
#include "foundation/I2LocalizationUtility.h"

#include "engine/l10n/Localization.h"

namespace Korvane::Scripts::System {

std::string I2LocalizationUtility::GetLocalizedString(std::string_view key) {
    const std::string* text = engine::L10n().Find(key);
    return text ? *text : std::string(MissingText);
}

} // namespace Korvane::Scripts::System
