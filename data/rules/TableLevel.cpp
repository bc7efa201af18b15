/*
 * Adds two table levels and caps the sum at 6, so 4 plus 3 gives 6.
 */
#include "data/rules/TableLevel.h"

#include <algorithm>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common {

TableLevel TableLevel::Add(TableLevel other) const { return TableLevel(std::min(engine::CsMath::WrapAdd(_value, other._value), MaxValue)); }

} // namespace Korvane::Scripts::Scenes::Common
