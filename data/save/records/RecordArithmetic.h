#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Arithmetic of the records over stored values without wrap-around: a value read from a file may
// be anything in its type's range, and one more unit must never turn a full counter into an
// empty one. Inside the records' own bounds the results are the plain ones.
class RecordArithmetic {
public:
    RecordArithmetic() = delete;

    static int32_t Saturate(int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    static int32_t Sum(int32_t a, int32_t b) { return Saturate(static_cast<int64_t>(a) + b); }
    static int32_t Difference(int32_t a, int32_t b) { return Saturate(static_cast<int64_t>(a) - b); }

    // A value type's Add (the sum, capped at the type's maximum) and Subtract (the difference,
    // floored at its minimum).
    template <class V>
    static V CappedSum(V a, V b) {
        return V(std::min(Sum(a.IntValue(), b.IntValue()), V::MaxValue));
    }
    template <class V>
    static V FlooredDifference(V a, V b) {
        return V(std::max(Difference(a.IntValue(), b.IntValue()), V::MinValue));
    }

    static engine::TimeSpan Sum(engine::TimeSpan a, engine::TimeSpan b) {
        int64_t ticks;
        if (__builtin_add_overflow(a.Ticks(), b.Ticks(), &ticks)) {
            ticks = b.Ticks() > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        }
        return engine::TimeSpan::FromTicks(ticks);
    }
    // The time left after `elapsed`: never below zero.
    static engine::TimeSpan CountDown(engine::TimeSpan left, engine::TimeSpan elapsed) {
        int64_t ticks;
        if (__builtin_sub_overflow(left.Ticks(), elapsed.Ticks(), &ticks)) {
            ticks = elapsed.Ticks() < 0 ? std::numeric_limits<int64_t>::max() : 0;
        }
        return engine::TimeSpan::FromTicks(std::max<int64_t>(ticks, 0));
    }
};

} // namespace Korvane::Scripts::SaveData::SaveData
