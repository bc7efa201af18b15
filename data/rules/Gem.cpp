/*
 * Implements gem arithmetic: sums and differences are bounded, products and quotients are not.
 */
#include "data/rules/Gem.h"

#include <algorithm>

#include "data/rules/ValueTypeMath.h"
#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common {

using engine::CsMath::WrapAdd;
using engine::CsMath::WrapMul;
using engine::CsMath::WrapSub;

Gem Gem::Add(Gem other) const { return Gem(std::min(WrapAdd(_value, other._value), MaxValue)); }

Gem Gem::Subtract(Gem other) const { return Gem(std::max(WrapSub(_value, other._value), MinValue)); }

std::string Gem::ToString() const { return std::to_string(_value); }

// No cap here: 999,999,999 * 2 gives 1,999,999,998, above MaxValue.
Gem operator*(Gem a, int32_t b) { return Gem(WrapMul(a._value, b)); }

// A float holds whole numbers exactly only up to 16,777,216, so larger amounts may be rounded
// before the multiplication.
Gem operator*(Gem a, float b) { return Gem(ValueTypeMath::FloatResultToInt(static_cast<float>(a._value) * b)); }

Gem operator/(Gem a, int32_t b) { return Gem(ValueTypeMath::Divide(a._value, b)); }

Gem operator/(Gem a, float b) { return Gem(ValueTypeMath::FloatResultToInt(static_cast<float>(a._value) / b)); }

} // namespace Korvane::Scripts::Scenes::Common
