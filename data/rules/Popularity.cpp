/*
 * Computes popularity arithmetic on plain ints and formats the points for display. Multiplication
 * and division don't apply MinValue or MaxValue, while addition is held from above and subtraction
 * from below.
 */
#include "data/rules/Popularity.h"

#include <algorithm>

#include "data/rules/ValueTypeMath.h"
#include "engine/core/CsMath.h"
#include "engine/core/Format.h"

namespace Korvane::Scripts::Scenes::Common {

using engine::CsMath::WrapAdd;
using engine::CsMath::WrapMul;
using engine::CsMath::WrapSub;

// Only the top is held: 5 plus -8 stays -3.
Popularity Popularity::Add(Popularity other) const { return Popularity(std::min(WrapAdd(_value, other._value), MaxValue)); }

// 10 minus 25 gives 0, not -15.
Popularity Popularity::Subtract(Popularity other) const { return Popularity(std::max(WrapSub(_value, other._value), MinValue)); }

std::string Popularity::ToString() const { return engine::Format("{0:#,0}", _value) + "<size=-4>P</size>"; }

Popularity operator*(Popularity a, int32_t b) { return Popularity(WrapMul(a._value, b)); }

Popularity operator*(Popularity a, float b) { return Popularity(ValueTypeMath::FloatResultToInt(static_cast<float>(a._value) * b)); }

// A divisor of 0 gives 0 points.
Popularity operator/(Popularity a, int32_t b) { return Popularity(ValueTypeMath::Divide(a._value, b)); }

Popularity operator/(Popularity a, float b) { return Popularity(ValueTypeMath::FloatResultToInt(static_cast<float>(a._value) / b)); }

} // namespace Korvane::Scripts::Scenes::Common
