/*
 * Converts between a single tick count and calendar fields, text and Unix time. DateTicks and
 * TimeTicks validate fields and build ticks, with DaysFromCivil supplying the day number; Civil is
 * the way back, and the date accessors, AddMonths and ToString rely on it. Range checks run before
 * the private constructor is called, because that constructor checks nothing. Out-of-range values
 * throw through OutOfRange, whereas Parse reports bad text as nullopt.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/TimeFormat.h"

namespace engine {

namespace {

// Days in each Gregorian cycle, leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 +
// 1.
constexpr int32_t DaysPer400Years = 146097;
constexpr int32_t DaysPer100Years = 36524;
constexpr int32_t DaysPer4Years = 1461;
constexpr int32_t DaysPerYear = 365;

// Entry m - 1 is the number of days before month m, and entry 12 is the whole year, so a month's
// length is the difference of two neighbours.
constexpr int32_t DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void OutOfRange(const char* what) { throw std::out_of_range(what); }

// Days from 0001-01-01 to the given (validated) date.
int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day) {
    const int32_t* toMonth = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    // Counts the full years already elapsed, with one leap day per 4 years, less one per 100, plus
    // one per 400. For 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162 days.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + toMonth[month - 1] + day - 1;
}

int64_t DateTicks(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || year > 9999) OutOfRange("Year is out of range for a DateTime.");
    if (month < 1 || month > 12) OutOfRange("Month is out of range for a DateTime.");
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) OutOfRange("Day is out of range for the month.");
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

int64_t TimeTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        OutOfRange("Hour, Minute, and Second parameters describe an unrepresentable DateTime.");
    if (millisecond < 0 || millisecond > 999) OutOfRange("Millisecond is out of range for a DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// Reads exactly count ASCII digits; signs and spaces fail. A range past the end returns false, so
// callers may pass short text, and *out is written only on success.
bool Digits(std::string_view s, size_t pos, size_t count, int32_t* out) {
    if (pos + count > s.size()) return false;
    int32_t v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    *out = v;
    return true;
}

} // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day) : _ticks(DateTicks(year, month, day)) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)) {}

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) OutOfRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return DateTime(ticks, 0);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // The limits are compared in seconds, before the multiplication below, so a huge input can't
    // overflow it. The lowest value, -62135596800, lands exactly on tick 0.
    constexpr int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t maxSeconds = MaxTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) OutOfRange("Unix seconds are out of range for a DateTime.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, 0);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t maxMs = MaxTicks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMs || milliseconds > maxMs) OutOfRange("Unix milliseconds are out of range for a DateTime.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, 0);
}

int64_t DateTime::ToUnixSeconds() const {
    const int64_t t = _ticks - UnixEpochTicks;
    int64_t s = t / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so a negative remainder needs one step down: a tick before
    // the epoch has t = -1, which divides to 0 and becomes -1.
    if (t % TimeSpan::TicksPerSecond < 0) --s;
    return s;
}

int64_t DateTime::ToUnixMilliseconds() const {
    const int64_t t = _ticks - UnixEpochTicks;
    int64_t ms = t / TimeSpan::TicksPerMillisecond;
    // Same floor as in ToUnixSeconds: -1.5 ms truncates to -1 and becomes -2.
    if (t % TimeSpan::TicksPerMillisecond < 0) --ms;
    return ms;
}

bool DateTime::IsLeapYear(int32_t year) {
    if (year < 1 || year > 9999) OutOfRange("Year is out of range for a DateTime.");
    // 2024 and 2000 are leap years; 1900 is not.
    return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) OutOfRange("Month is out of range for a DateTime.");
    const int32_t* toMonth = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return toMonth[month] - toMonth[month - 1];
}

// Peels 400-, 100-, 4- and 1-year cycles off the day number, leaving n as the zero-based day of
// the year. Callers pass null for the parts they don't need.
void DateTime::Civil(int32_t* year, int32_t* month, int32_t* day) const {
    int32_t n = static_cast<int32_t>(_ticks / TimeSpan::TicksPerDay);
    const int32_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int32_t y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle is day 146096, which divides by 36524 to exactly 4, though
    // only centuries 0 to 3 exist. Capping at 3 keeps the day in year 400 instead of moving it to
    // year 401.
    if (y100 == 4) y100 = 3; // Dec 31 of a 400th year
    n -= y100 * DaysPer100Years;
    const int32_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int32_t y1 = n / DaysPerYear;
    if (y1 == 4) y1 = 3; // Dec 31 of a leap year
    n -= y1 * DaysPerYear;
    const int32_t y = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    if (year) *year = y;
    // y1 is zero-based, so 3 means a year divisible by 4. With y4 at 24 it is a century year,
    // which is leap only in the cycle's last century: 1900 gives y100 = 2 and is common, 2000
    // gives 3 and is leap.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int32_t* toMonth = leap ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 can't overshoot because no month is longer than 31 days. March 1 of a common
    // year has n = 59: the guess is 2, and since 59 >= toMonth[2] the loop moves to 3, giving day
    // 1.
    int32_t m = (n >> 5) + 1; // first guess, never past the real month
    while (n >= toMonth[m]) ++m;
    if (month) *month = m;
    if (day) *day = n - toMonth[m - 1] + 1;
}

int32_t DateTime::Year() const {
    int32_t y;
    Civil(&y, nullptr, nullptr);
    return y;
}

int32_t DateTime::Month() const {
    int32_t m;
    Civil(nullptr, &m, nullptr);
    return m;
}

int32_t DateTime::Day() const {
    int32_t d;
    Civil(nullptr, nullptr, &d);
    return d;
}

// Day 0 gives (0 + 1) % 7 = 1, Monday; the Unix epoch, day 719162, gives 4, Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int32_t DateTime::DayOfYear() const {
    int32_t y, m, d;
    Civil(&y, &m, &d);
    // One-based: March 1 of a leap year is 60 days after January 1, so the result is 61.
    return static_cast<int32_t>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

// Compares the offset with the room left on either side instead of adding first, so the sum can't
// overflow.
DateTime DateTime::AddTicks(int64_t ticks) const {
    // _ticks is within [0, MaxTicks], so only a valid result avoids both bounds.
    if (ticks > MaxTicks - _ticks || ticks < -_ticks) OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(_ticks + ticks, 0);
}

// The check must precede the cast, since converting a double that doesn't fit int64_t is
// undefined. It is only a coarse filter; AddTicks applies the exact bounds.
DateTime DateTime::AddScaled(double value, int64_t ticksPerUnit) const {
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // Any offset beyond the whole calendar's span is out of range; this also rejects NaN.
    if (!(ticks > -static_cast<double>(MaxTicks) - 1.0 && ticks < static_cast<double>(MaxTicks) + 1.0))
        OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120000 || months > 120000) OutOfRange("Months value must be between +/- 120000.");
    int32_t y, m, d;
    Civil(&y, &m, &d);
    // Months counted from January of year y. One month back from January gives i = -1.
    const int32_t i = m - 1 + months;
    // Floor division, so that m stays in 1 to 12: for i = -1 the shift is -12 / 12 = -1, which
    // makes m 12 in the previous year.
    const int32_t yearShift = i >= 0 ? i / 12 : (i - 11) / 12;
    m = i - yearShift * 12 + 1;
    y += yearShift;
    if (y < 1 || y > 9999) OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    const int32_t dim = DaysInMonth(y, m);
    if (d > dim) d = dim;
    // The time of day is carried over unchanged.
    return DateTime(DaysFromCivil(y, m, d) * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay, 0);
}

DateTime DateTime::AddYears(int32_t years) const {
    // Bounds years * 12 to AddMonths' own limit of 120000. February 29 plus one year becomes
    // February 28 through its day clamp.
    if (years < -10000 || years > 10000) OutOfRange("Years value must be between +/- 10000.");
    return AddMonths(years * 12);
}

DateTime operator-(DateTime d, TimeSpan s) {
    // Negating MinValue's ticks would overflow; subtract directly instead.
    const int64_t t = s.Ticks();
    // The first test catches results above MaxTicks, the second those below 0.
    if (t < d._ticks - DateTime::MaxTicks || t > d._ticks)
        OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(d._ticks - t, 0);
}

std::string DateTime::ToString() const {
    int32_t y, m, d;
    Civil(&y, &m, &d);
    char buf[40];
    // The fraction is padded to seven digits, one per tick: 5 ticks print as .0000005.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07dZ", y, m, d, Hour(), Minute(), Second(),
                  static_cast<int>(_ticks % TimeSpan::TicksPerSecond));
    return buf;
}

std::string DateTime::ToString(std::string_view format) const { return FormatDateTime(*this, format); }

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    // yyyy-MM-ddTHH:mm:ss[.f{1,7}]Z
    int32_t y, mo, d, h, mi, se;
    // The size test comes before any direct indexing; 20 is the length of the shortest accepted
    // form, the one without a fraction.
    if (!Digits(s, 0, 4, &y) || s.size() < 20 || s[4] != '-' || !Digits(s, 5, 2, &mo) || s[7] != '-' ||
        !Digits(s, 8, 2, &d) || s[10] != 'T' || !Digits(s, 11, 2, &h) || s[13] != ':' || !Digits(s, 14, 2, &mi) ||
        s[16] != ':' || !Digits(s, 17, 2, &se))
        return std::nullopt;
    size_t pos = 19;
    int64_t fraction = 0;
    if (s[pos] == '.') {
        ++pos;
        size_t digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (s[pos] - '0');
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions up to ticks: ".5" reads as 5 and becomes 5000000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    // Z must be the last character. Testing the length first also keeps s[pos] in bounds when the
    // digits run to the end.
    if (pos + 1 != s.size() || s[pos] != 'Z') return std::nullopt;
    // Fields are checked here so that bad text yields nullopt instead of an exception from
    // DateTicks or TimeTicks. Year and month must be tested before DaysInMonth, which throws on
    // bad ones.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    return DateTime(DateTicks(y, mo, d) + TimeTicks(h, mi, se, 0) + fraction, 0);
}

} // namespace engine
