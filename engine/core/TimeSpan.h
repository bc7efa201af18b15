#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A signed duration counted in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // (hours, minutes, seconds) and (days, hours, minutes, seconds[, milliseconds]);
    // throw std::out_of_range when the total does not fit.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks, 0); }
    // Exact tick counts, truncated toward zero. NaN throws std::invalid_argument,
    // a value outside the tick range std::overflow_error.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX, 0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN, 0); }

    constexpr int64_t Ticks() const { return _ticks; }

    // Components keep the sign of the whole span (-1.5 s -> Seconds() == -1, Milliseconds() == -500).
    constexpr int32_t Days() const { return static_cast<int32_t>(_ticks / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>((_ticks / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((_ticks / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((_ticks / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>((_ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Absolute value; throws std::overflow_error for MinValue().
    TimeSpan Duration() const;
    TimeSpan Negate() const { return -*this; }
    TimeSpan Add(TimeSpan other) const { return *this + other; }
    TimeSpan Subtract(TimeSpan other) const { return *this - other; }

    // "[-][d.]hh:mm:ss[.fffffff]", the constant ("c") form.
    std::string ToString() const;
    // C#'s standard ("c", "g", "G") and custom ("mm\\:ss") formats; see FormatTimeSpan.
    std::string ToString(std::string_view format) const;

    // Arithmetic throws std::overflow_error when the result leaves the int64 range.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    friend constexpr TimeSpan operator+(TimeSpan a) { return a; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    constexpr TimeSpan(int64_t ticks, int) : _ticks(ticks) {}
    int64_t _ticks = 0;
};

} // namespace engine
