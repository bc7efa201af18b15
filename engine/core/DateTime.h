#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A UTC instant: 100-ns ticks since 0001-01-01T00:00:00 in the proleptic Gregorian calendar.
// Every operation that would leave [MinValue, MaxValue] throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31T23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01T00:00:00

    constexpr DateTime() = default;
    // Validated: throws std::out_of_range for a field outside its range (month 13, Feb 30, hour 24, ...).
    DateTime(int32_t year, int32_t month, int32_t day);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond = 0);

    // Throws std::out_of_range outside [0, MaxTicks].
    static DateTime FromTicks(int64_t ticks);
    static constexpr DateTime MinValue() { return DateTime(0, 0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, 0); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, 0); }

    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // Whole seconds since the epoch, rounded toward negative infinity.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);

    constexpr int64_t Ticks() const { return _ticks; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>((_ticks / TimeSpan::TicksPerHour) % 24); }
    int32_t Minute() const { return static_cast<int32_t>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    int32_t Second() const { return static_cast<int32_t>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>((_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, 0); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // Fractions are kept to the tick (truncated toward zero).
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;
    DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }

    // Round-trip ISO 8601: "2026-12-27T11:14:56.0000000Z".
    std::string ToString() const;
    // C#'s standard and custom formats under the invariant culture ("yyyy/MM/dd", "M/d/yyyy h:mm:ss tt");
    // an empty format is C#'s default, "G". See FormatDateTime.
    std::string ToString(std::string_view format) const;
    // Strict inverse of ToString(), also taking "yyyy-MM-ddTHH:mm:ssZ" and 1-7 fraction digits.
    static std::optional<DateTime> Parse(std::string_view text);

    friend DateTime operator+(DateTime d, TimeSpan s) { return d.Add(s); }
    friend DateTime operator-(DateTime d, TimeSpan s);
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan s) { return *this = *this + s; }
    DateTime& operator-=(TimeSpan s) { return *this = *this - s; }

    friend constexpr bool operator==(DateTime a, DateTime b) = default;
    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;

private:
    constexpr DateTime(int64_t ticks, int) : _ticks(ticks) {}
    DateTime AddScaled(double value, int64_t ticksPerUnit) const;
    void Civil(int32_t* year, int32_t* month, int32_t* day) const;
    int64_t _ticks = 0;
};

} // namespace engine
