/*
 * Carries out the gold arithmetic and builds the display text, handing each raw int result to the
 * clamping Money constructor.
 */
#include "data/rules/Money.h"

#include <algorithm>

#include "data/rules/ValueTypeMath.h"
#include "engine/core/CsMath.h"
#include "engine/core/Format.h"

namespace Korvane::Scripts::Scenes::Common {

using engine::CsMath::WrapAdd;
using engine::CsMath::WrapMul;
using engine::CsMath::WrapSub;

// Two amounts sum to at most 1,999,999,998, which fits an int, so the sum can't wrap before the
// cap.
Money Money::Add(Money money) const { return Money(std::min(WrapAdd(_value, money._value), MaxValue)); }

Money Money::Subtract(Money money) const { return Money(std::max(WrapSub(_value, money._value), MinValue)); }

std::string Money::ToString() const { return engine::Format("{0:#,0}", _value) + "<size=-4>G</size>"; }

Money operator*(Money a, int32_t b) { return Money(WrapMul(a._value, b)); }

Money operator*(Money a, float b) {
    return Money(ValueTypeMath::FloatResultToInt(static_cast<float>(a._value) * b));
}

Money operator/(Money a, int32_t b) { return Money(ValueTypeMath::Divide(a._value, b)); }

Money operator/(Money a, float b) {
    // A divisor of 0.0f gives infinity or NaN, and both end as 0 gold.
    return Money(ValueTypeMath::FloatResultToInt(static_cast<float>(a._value) / b));
}

} // namespace Korvane::Scripts::Scenes::Common
