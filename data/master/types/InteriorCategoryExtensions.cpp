/*
 * Maps each interior kind to its localisation key and returns the text found for it. The keys are
 * written out as literals, so renaming a member leaves them unchanged.
 */
#include "data/master/types/InteriorCategoryExtensions.h"

#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::MasterData::Types {

std::string InteriorCategoryExtensions::ToLocalizedString(InteriorCategory category) {
    switch (category) {
    case InteriorCategory::WallPaper: return Korvane::StringExtensions::Localized("Interior/WallPaper");
    case InteriorCategory::Floor: return Korvane::StringExtensions::Localized("Interior/Floor");
    case InteriorCategory::Mat: return Korvane::StringExtensions::Localized("Interior/Mat");
    case InteriorCategory::Furniture: return Korvane::StringExtensions::Localized("Interior/Furniture");
    // Reached by Invalid itself and by numbers cast from outside 1 to 4.
    default: return "Invalid";
    }
}

} // namespace Korvane::Scripts::MasterData::Types
