/*
 * Builds, combines and prints durations held as one signed 64-bit tick count. Whole-number
 * constructors go through CheckedTicks and the double factories through FromUnits, so both check
 * the range before a tick value exists. The operators check as well and throw rather than wrap.
 * The plain ToString builds its text here, while the overload with a format hands over to
 * FormatTimeSpan.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/TimeFormat.h"

namespace engine {

namespace {

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a NaN value.");
    // FromSeconds(1.5) gives 1.5 * 10,000,000 = 15,000,000 ticks. The range test must come before
    // the cast, because converting an out-of-range double to int64_t is undefined. The test is
    // written negated, so infinities fail it too.
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is the first double past the tick range; anything at or beyond it does not fit.
    if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan::FromTicks(static_cast<int64_t>(ticks));
}

int64_t CheckedTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    // Every field fits in 32 bits, so the sum in milliseconds cannot overflow int64.
    const int64_t ms = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    // The limit is tested in milliseconds, before the multiplication by 10,000 that could
    // overflow. Dividing INT64_MAX rounds down to 922,337,203,685,477 ms, and the same bound
    // serves both signs.
    constexpr int64_t maxMs = INT64_MAX / TimeSpan::TicksPerMillisecond;
    if (ms > maxMs || ms < -maxMs) throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    return ms * TimeSpan::TicksPerMillisecond;
}

} // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : _ticks(CheckedTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
    : _ticks(CheckedTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN has no positive counterpart in int64_t, so negating it would overflow.
    if (_ticks == INT64_MIN) throw std::overflow_error("The duration cannot be returned for TimeSpan.MinValue.");
    return FromTicks(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t r;
    // Signed overflow is undefined, so the builtin reports it instead of the sum being inspected
    // afterwards.
    if (__builtin_add_overflow(a._ticks, b._ticks, &r)) throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan::FromTicks(r);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t r;
    if (__builtin_sub_overflow(a._ticks, b._ticks, &r)) throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan::FromTicks(r);
}

TimeSpan operator-(TimeSpan a) {
    if (a._ticks == INT64_MIN) throw std::overflow_error("Negating the minimum value of a TimeSpan is invalid.");
    return TimeSpan::FromTicks(-a._ticks);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue prints too.
    const bool negative = _ticks < 0;
    // For -1.5 s, t is 15,000,000, which gives s = 1 and f = 5,000,000 and prints
    // "-00:00:01.5000000". Subtracting in unsigned arithmetic is defined even for INT64_MIN.
    const uint64_t t = negative ? 0 - static_cast<uint64_t>(_ticks) : static_cast<uint64_t>(_ticks);
    const uint64_t days = t / TicksPerDay;
    const uint64_t rest = t % TicksPerDay;
    const unsigned h = static_cast<unsigned>(rest / TicksPerHour);
    const unsigned m = static_cast<unsigned>(rest / TicksPerMinute % 60);
    const unsigned s = static_cast<unsigned>(rest / TicksPerSecond % 60);
    const unsigned f = static_cast<unsigned>(rest % TicksPerSecond);
    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days != 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", h, m, s);
    // The fraction is zero-padded to seven digits because one tick is 0.0000001 s. Nothing is
    // appended after it, so n need not advance.
    if (f != 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", f);
    return buf;
}

std::string TimeSpan::ToString(std::string_view format) const { return FormatTimeSpan(*this, format); }

} // namespace engine
