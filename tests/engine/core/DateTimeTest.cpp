/*
 * Checks a calendar date type that is stored as a count of 100 ns ticks from the start of year 1
 * to the end of year 9999. The tests go from fields to ticks and back, through date arithmetic,
 * Unix time and ISO text, and compare with known values. Two ways of failing are kept apart:
 * construction and arithmetic that leave the range throw std::out_of_range, while parsing bad text
 * returns an empty optional.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// The cases sit at both ends of the calendar and around leap days. 2000 is a leap year, so its
// last day is number 366, while 1900 is not and ends at 365. For 2024-03-01 the day number is 31 +
// 29 + 1 = 61.
TEST(DateTimeTest, FieldsRoundTripThroughTicksAcrossTheCalendar) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        DayOfWeek dow;
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 0, 0, 0, DayOfWeek::Tuesday, 60},
        {2000, 12, 31, 23, 59, 59, 999, DayOfWeek::Sunday, 366},
        {1900, 12, 31, 0, 0, 0, 0, DayOfWeek::Monday, 365},
        {2024, 3, 1, 6, 7, 8, 9, DayOfWeek::Friday, 61},
        {2026, 12, 27, 11, 14, 56, 0, DayOfWeek::Sunday, 361},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d);
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        // Going through the tick count makes sure the fields are worked out from ticks and not
        // just handed back.
        const DateTime back = DateTime::FromTicks(t.Ticks());
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dow);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
        // Date drops the time of day, so it equals a value built from the year, month and day
        // alone.
        EXPECT_EQ(back.Date(), DateTime(c.y, c.mo, c.d));
    }
}

TEST(DateTimeTest, EveryDayOfFourHundredYearsDecodesToConsecutiveDates) {
    // Walks 1600-01-01 .. 2000-12-31 a day at a time and checks each date follows the previous one.
    DateTime t(1600, 1, 1);
    // A plain calendar kept beside the DateTime. It moves on by month lengths only, so a mistake
    // in decoding ticks shows up as a difference between the two.
    int y = 1600, m = 1, d = 1;
    // 146097 is the number of days in 400 Gregorian years, here 1600 to 1999. The further 366
    // cover the leap year 2000.
    for (int i = 0; i < 146097 + 366; ++i) {
        // ASSERT stops at the first wrong day. After one mismatch, the rest of the walk would tell
        // nothing new.
        ASSERT_EQ(t.Year(), y);
        ASSERT_EQ(t.Month(), m);
        ASSERT_EQ(t.Day(), d);
        t = t.AddDays(1);
        if (++d > DateTime::DaysInMonth(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
}

TEST(DateTimeTest, KnownTickValues) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 3652059 days of 864000000000 ticks each, less one, because counting starts at 0. That last
    // tick is why the text ends in seven nines.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

// Each field is tried just outside its range with the others valid, so a throw can only come from
// that field. February 29 is accepted in 2024 but not in 2023 or 1900.
TEST(DateTimeTest, ConstructorValidatesEachField) {
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 0, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, -1, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    // MaxTicks itself is the last valid count, so one more is the first to be refused.
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, LeapYearRules) {
    // A century year is a leap year only when 400 divides it, which is why 2000 passes and 1900
    // does not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
}

// A day that the target month lacks is pulled back to that month's last day, so January 31 plus
// one month is February 29 in 2024 and 28 in 2023. The time of day is kept. Thirteen months back
// from January 2024 crosses two year ends and lands in December 2022.
TEST(DateTimeTest, AddMonthsClampsToTheTargetMonthEnd) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31, 10, 20, 30), 1, DateTime(2024, 6, 30, 10, 20, 30)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), 24, DateTime(2026, 1, 15)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " + " << c.months;

    // Adding years follows the same rule: February 29 becomes 28 in a common year and stays 29 in
    // 2028.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    // One month further would be January of year 10000, and the next line would need a year before
    // 1.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddYears(10000), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAtTheEndsOfTheRangeThrows) {
    const DateTime min = DateTime::MinValue();
    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(min + TimeSpan::FromTicks(1), DateTime::FromTicks(1));
    // The whole range is exactly MaxTicks wide, so this lands on the first tick and does not
    // throw.
    EXPECT_EQ(max - TimeSpan::FromTicks(DateTime::MaxTicks), min);
    EXPECT_THROW(min - TimeSpan::FromTicks(1), std::out_of_range);
    EXPECT_THROW(min.AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(max + TimeSpan::FromTicks(1), std::out_of_range);
    EXPECT_THROW(max.AddDays(1), std::out_of_range);
    // The extreme 64-bit values check that the range test itself does not overflow. For the
    // largest value, adding first and comparing afterwards would wrap before the check could see
    // it.
    EXPECT_THROW(min.AddTicks(INT64_MIN), std::out_of_range);
    EXPECT_THROW(max.AddTicks(INT64_MAX), std::out_of_range);
    // Subtracting the most negative span moves the date forward, far past the last one. An
    // implementation that negates the span first has to cope with a value that may have no
    // positive counterpart.
    EXPECT_THROW(min - TimeSpan::MinValue(), std::out_of_range);
    EXPECT_THROW(min + TimeSpan::MinValue(), std::out_of_range);
    // Neither NaN nor 1e300 days can be turned into a 64-bit tick count, so both must be caught
    // before the conversion.
    EXPECT_THROW(min.AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(min.AddDays(1e300), std::out_of_range);
    // The difference of the two ends is a valid span.
    EXPECT_EQ((max - min).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((min - max).Ticks(), -DateTime::MaxTicks);
}

TEST(DateTimeTest, FractionalAddsKeepTicks) {
    const DateTime t(2024, 1, 1);
    // One second is 10,000,000 ticks, so 1.5 s is 15,000,000.
    EXPECT_EQ(t.AddSeconds(1.5).Ticks() - t.Ticks(), 15'000'000);
    // This is -1.5 ticks. The fraction is cut off toward zero, giving -1, where rounding down
    // would give -2.
    EXPECT_EQ(t.AddSeconds(-0.00000015).Ticks() - t.Ticks(), -1);
    EXPECT_EQ(t.AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_EQ(t.AddHours(-1), DateTime(2023, 12, 31, 23, 0, 0));
    EXPECT_EQ(t.AddMinutes(61), DateTime(2024, 1, 1, 1, 1, 0));
    EXPECT_EQ(t.AddMilliseconds(1), DateTime(2024, 1, 1, 0, 0, 0, 1));
    DateTime u = t;
    // A day forward and 12 hours back leaves noon of the same day.
    u += TimeSpan::FromDays(1);
    u -= TimeSpan::FromHours(12);
    EXPECT_EQ(u, DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_LT(t, u);
    EXPECT_EQ(u - t, TimeSpan::FromHours(12));
}

// Whole seconds round down, not toward zero. Half a second before the epoch is -1 in seconds,
// though exactly -500 in milliseconds. With truncation it would be 0, the same as the epoch
// itself.
TEST(DateTimeTest, UnixSecondsFloorBeforeTheEpoch) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20).ToUnixSeconds(), 1'700'000'000);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixMilliseconds(), -500);
    EXPECT_EQ(DateTime::MinValue().ToUnixSeconds(), -62'135'596'800);
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime::MinValue());
    // The last valid second. The fraction .9999999 is dropped, and one second more is midnight of
    // year 10000, which throws below.
    EXPECT_EQ(DateTime::MaxValue().ToUnixSeconds(), 253'402'300'799);
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'500), DateTime(1970, 1, 1, 0, 0, 1, 500));
}

TEST(DateTimeTest, IsoTextRoundTrips) {
    const DateTime t = DateTime(2026, 12, 27, 11, 14, 56);
    EXPECT_EQ(t.ToString(), "2026-12-27T11:14:56.0000000Z");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00.0000000Z");
    // 1234567 ticks are 0.1234567 s, so the text shows them digit for digit and parsing it back
    // loses nothing.
    const DateTime odd = DateTime::FromTicks(t.Ticks() + 1234567);
    EXPECT_EQ(odd.ToString(), "2026-12-27T11:14:56.1234567Z");
    EXPECT_EQ(DateTime::Parse(odd.ToString()), odd);
    EXPECT_EQ(DateTime::Parse("2026-12-27T11:14:56Z"), t);
    // A short fraction is read as a decimal, so .5 is half a second, or 5,000,000 ticks, and not
    // five ticks.
    EXPECT_EQ(DateTime::Parse("2026-12-27T11:14:56.5Z"), t.AddMilliseconds(500));
}

TEST(DateTimeTest, ParseRejectsAnythingButTheStrictForm) {
    // Some of these have the wrong shape, such as a missing zone, a one-digit month, a leading
    // space or trailing text. Others have the right shape but name a date or time that does not
    // exist. Both kinds must give an empty result, so the constructor's out_of_range may not
    // escape from Parse.
    const char* bad[] = {
        "",
        "2026-12-27",
        "2026-12-27T11:14:56",           // no zone
        "2026-12-27T11:14:56+00:00",     // offsets are not taken
        "2026-12-27 11:14:56Z",
        "2026-12-27T11:14:56.Z",
        "2026-12-27T11:14:56.12345678Z", // eight fraction digits
        "2026-12-27T11:14:56.0000000Zx",
        "2026-13-01T00:00:00Z",
        "2023-02-29T00:00:00Z",
        "0000-01-01T00:00:00Z",
        "2026-12-27T24:00:00Z",
        "2026-12-27T11:60:00Z",
        "2026-12-27T11:14:60Z",
        "2026-1-27T11:14:56Z",
        "+026-12-27T11:14:56Z",
        " 2026-12-27T11:14:56Z",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

} // namespace
} // namespace engine
