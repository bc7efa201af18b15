/*
 * Adds two stock levels and caps the sum at 21, so 20 plus 5 gives 21.
 */
#include "data/rules/TableStockLevel.h"

#include <algorithm>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common {

TableStockLevel TableStockLevel::Add(TableStockLevel other) const { return TableStockLevel(std::min(engine::CsMath::WrapAdd(_value, other._value), MaxValue)); }

} // namespace Korvane::Scripts::Scenes::Common
