/*
 * Shifts a duration by 64-bit tick counts that stop at the ends of the range, then stores the
 * result through Set.
 */
#include "data/save/values/SaveValueTimeSpan.h"

#include <cstdint>
#include <limits>

namespace Korvane::Scripts::SaveData::SaveValue {

namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    // A sum overflows only when both operands have the same sign, so b alone tells which end was
    // passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference;
    if (__builtin_sub_overflow(a, b, &difference)) {
        // Here the signs are opposite: 0 minus the lowest value overflows upwards and gives the
        // highest.
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

} // namespace

void SaveValueTimeSpan::Add(engine::TimeSpan span) {
    Set(engine::TimeSpan::FromTicks(SaturatingAdd(Value().Ticks(), span.Ticks())));
}

void SaveValueTimeSpan::Sub(engine::TimeSpan span) {
    Set(engine::TimeSpan::FromTicks(SaturatingSub(Value().Ticks(), span.Ticks())));
}

} // namespace Korvane::Scripts::SaveData::SaveValue
