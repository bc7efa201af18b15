#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common::ValueTypeMath {

// The amount types turn a float result into an int this way: truncation toward zero, a finite
// value beyond the int range saturates, and NaN or positive infinity give 0.
inline int32_t FloatResultToInt(float value) {
    if (std::isnan(value) || (std::isinf(value) && value > 0.0f)) return 0;
    return engine::CsMath::SaturatingToInt32(static_cast<double>(value));
}

// Integer division as the amount types do it: by 0 gives 0, and int.MinValue / -1 wraps
// instead of trapping.
constexpr int32_t Divide(int32_t a, int32_t b) {
    if (b == 0) return 0;
    if (b == -1) return engine::CsMath::WrapNeg(a);
    return a / b;
}

} // namespace Korvane::Scripts::Scenes::Common::ValueTypeMath
