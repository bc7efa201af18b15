/*
 * Checks the text that durations and dates produce for standard and custom format strings. Most
 * tests are tables of format, value and expected text that RunTable() sends through FormatArgs(),
 * the composite formatter; a few lines call ToString() directly with a bare pattern. The last test
 * covers format strings that must throw FormatException. Durations and dates follow different
 * rules for literals, sign and run length, so their tables are kept apart.
 */
#include "engine/core/TimeFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/FormatException.h"

namespace engine {
namespace {

struct Case {
    const char* format; // a composite format with one item
    FormatArg value;
    const char* expected;
};

// The try block sits inside the loop so that a format that throws fails only its own row, and the
// remaining rows still run. The format string is added to each failure, as the rows share one
// source line.
void RunTable(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(FormatArgs(c.format, &c.value, 1), c.expected) << "format: " << c.format;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "format: " << c.format << " threw " << e.what();
        }
    }
}

// One tick is 100 nanoseconds, a unit in the seventh decimal of a second, so Ticks(1) prints as
// 0.0000001.
TimeSpan Ticks(int64_t t) { return TimeSpan::FromTicks(t); }

TEST(TimeFormatTest, StandardDurationFormats) {
    const TimeSpan oneAndAHalf = TimeSpan::FromSeconds(1.5);
    const TimeSpan withDays = TimeSpan(1, 2, 3, 4, 500);
    const TimeSpan minusFive = TimeSpan::FromSeconds(-5);
    // The forms differ in what they leave out. "c" drops the days and the fraction when they are
    // zero, as in -00:00:05. "g" also cuts trailing zeros and the padding of the hours, so 1.5
    // seconds is 0:00:01.5. "G" keeps the days and all seven decimals even at zero. A width, as in
    // the last row, applies to the finished text.
    RunTable({
        {"{0}", oneAndAHalf, "00:00:01.5000000"},
        {"{0:c}", oneAndAHalf, "00:00:01.5000000"},
        {"{0:t}", oneAndAHalf, "00:00:01.5000000"},
        {"{0:g}", oneAndAHalf, "0:00:01.5"},
        {"{0:G}", oneAndAHalf, "0:00:00:01.5000000"},
        {"{0:c}", withDays, "1.02:03:04.5000000"},
        {"{0:g}", withDays, "1:2:03:04.5"},
        {"{0:G}", withDays, "1:02:03:04.5000000"},
        {"{0:g}", TimeSpan(0, 45, 0), "0:45:00"},
        {"{0:c}", minusFive, "-00:00:05"},
        {"{0:g}", minusFive, "-0:00:05"},
        {"{0:G}", minusFive, "-0:00:00:05.0000000"},
        {"{0:g}", Ticks(1), "0:00:00.0000001"},
        {"{0:c}", TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
        {"{0:g}", TimeSpan::MinValue(), "-10675199:2:48:05.4775808"},
        {"{0:G}", TimeSpan::MaxValue(), "10675199:02:48:05.4775807"},
        {"[{0,12:g}]", oneAndAHalf, "[   0:00:01.5]"},
    });
}

TEST(TimeFormatTest, CustomDurationFormats) {
    const TimeSpan ninetyMinutes = TimeSpan::FromMinutes(90);
    const TimeSpan withDays = TimeSpan(1, 2, 3, 4, 500);
    // The doubled backslash is C++ escaping; the formatter sees one, which makes the next
    // character a literal. Each specifier prints one component and not a total, so "mm" of 90
    // minutes is 30, with the other 60 in the hours. Ticks(19'999'999) is 1.9999999 seconds, which
    // "ss\.ff" cuts to 01.99 where rounding would give 02.00.
    RunTable({
        {"{0:mm\\:ss}", ninetyMinutes, "30:00"},
        {"{0:hh\\:mm\\:ss}", ninetyMinutes, "01:30:00"},
        {"{0:h\\:mm}", ninetyMinutes, "1:30"},
        {"{0:%m}", ninetyMinutes, "30"},
        {"{0:%h}", ninetyMinutes, "1"},
        {"{0:hh\\:mm\\:ss}", withDays, "02:03:04"}, // the day is not folded into the hours
        {"{0:d\\.hh\\:mm}", withDays, "1.02:03"},
        {"{0:dddd}", withDays, "0001"},
        {"{0:dddddddd}", TimeSpan::MaxValue(), "10675199"},
        {"{0:mm\\:ss}", TimeSpan::MaxValue(), "48:05"},
        // No sign: a literal has to say it.
        {"{0:hh\\:mm}", TimeSpan::FromMinutes(-90), "01:30"},
        {"{0:\\-hh\\:mm}", TimeSpan::FromMinutes(-90), "-01:30"},
        {"{0:mm\\:ss}", TimeSpan::MinValue(), "48:05"},
        // Fractions are cut, not rounded; F drops trailing zeros and keeps the literal before it.
        {"{0:ss\\.fff}", TimeSpan::FromSeconds(1.5), "01.500"},
        {"{0:ss\\.ff}", Ticks(19'999'999), "01.99"},
        {"{0:ss\\.FFF}", TimeSpan::FromSeconds(1.5), "01.5"},
        {"{0:ss\\.FFF}", TimeSpan::FromSeconds(1), "01."},
        {"{0:%F}", Ticks(1), ""},
        {"{0:fffffff}", Ticks(1'234'567), "1234567"},
        {"{0:FFFFFFF}", Ticks(1'234'500), "12345"},
        // Quoted literals, with escapes inside them.
        {"{0:'Time: 'mm':'ss}", ninetyMinutes, "Time: 30:00"},
        {"{0:\"[\"m\"]\"}", ninetyMinutes, "[30]"},
        {"{0:'it\\'s 'h}", ninetyMinutes, "it's 1"},
        {"[{0,-7:m\\:ss}]", ninetyMinutes, "[30:00  ]"},
    });
    // ToString() takes the bare pattern, without the braces and index that the table rows need.
    EXPECT_EQ(ninetyMinutes.ToString("mm\\:ss"), "30:00");
    EXPECT_EQ(ToStringInvariant(TimeSpan::FromSeconds(1.5), "g"), "0:00:01.5");
}

TEST(TimeFormatTest, DateFormatsTheGameShows) {
    const DateTime morning(2026, 12, 27, 9, 5, 7, 250); // a Sunday
    const DateTime evening(2026, 1, 3, 21, 30, 0);      // a Saturday
    // On the 12-hour clock both midnight and noon show as 12, and only "tt" tells them apart. A
    // lone custom letter needs "%", because a single letter by itself is read as a standard
    // format: "{0:%t}" gives P, while "{0:t}" is the short time.
    RunTable({
        {"{0:yyyy/MM/dd H:mm:ss}", morning, "2026/12/27 9:05:07"},
        {"{0:yyyy/MM/dd H:mm:ss}", evening, "2026/01/03 21:30:00"},
        {"{0:M/d/yyyy h:mm:ss tt}", morning, "12/27/2026 9:05:07 AM"},
        {"{0:M/d/yyyy h:mm:ss tt}", evening, "1/3/2026 9:30:00 PM"},
        {"{0:yyyy/MM/dd}", evening, "2026/01/03"},
        {"{0:h tt}", DateTime(2026, 1, 3, 0, 0, 0), "12 AM"},
        {"{0:h tt}", DateTime(2026, 1, 3, 12, 0, 0), "12 PM"},
        {"{0:%t}", evening, "P"},
    });
}

TEST(TimeFormatTest, StandardDateFormats) {
    const DateTime morning(2026, 12, 27, 9, 5, 7, 250);
    // With no format a date prints as "G" does. The 250 milliseconds appear only in "o", which
    // always writes seven decimals. "U" matches "F" here, with no shift of the hour, in line with
    // the Z suffix and GMT in other rows.
    RunTable({
        {"{0}", morning, "12/27/2026 09:05:07"},
        {"{0:G}", morning, "12/27/2026 09:05:07"},
        {"{0:d}", morning, "12/27/2026"},
        {"{0:D}", morning, "Sunday, 27 December 2026"},
        {"{0:f}", morning, "Sunday, 27 December 2026 09:05"},
        {"{0:F}", morning, "Sunday, 27 December 2026 09:05:07"},
        {"{0:U}", morning, "Sunday, 27 December 2026 09:05:07"},
        {"{0:g}", morning, "12/27/2026 09:05"},
        {"{0:M}", morning, "December 27"},
        {"{0:o}", morning, "2026-12-27T09:05:07.2500000Z"},
        {"{0:R}", morning, "Sun, 27 Dec 2026 09:05:07 GMT"},
        {"{0:s}", morning, "2026-12-27T09:05:07"},
        {"{0:t}", morning, "09:05"},
        {"{0:T}", morning, "09:05:07"},
        {"{0:u}", morning, "2026-12-27 09:05:07Z"},
        {"{0:y}", morning, "2026 December"},
        {"{0:d}", DateTime::MinValue(), "01/01/0001"},
        {"{0:o}", DateTime::MaxValue(), "9999-12-31T23:59:59.9999999Z"},
    });
    // The no-argument form stays the stored, round-trip text.
    EXPECT_EQ(morning.ToString(), "2026-12-27T09:05:07.2500000Z");
    EXPECT_EQ(morning.ToString(""), "12/27/2026 09:05:07");
}

TEST(TimeFormatTest, CustomDateSpecifiers) {
    const DateTime morning(2026, 12, 27, 9, 5, 7, 250);
    const DateTime whole(2005, 3, 4, 23, 0, 9); // a Friday
    // "y" and "yy" use the year modulo 100, so 2005 gives 5 and 05; from three letters on, the
    // full year is padded to the run length, so "yyyyy" gives 02005. An "FFF" with nothing to show
    // also removes the point before it, unlike in durations, where "01." keeps it.
    RunTable({
        {"{0:ddd MMM d yy}", morning, "Sun Dec 27 26"},
        {"{0:dddd MMMM}", whole, "Friday March"},
        {"{0:HH:mm:ss.fff}", morning, "09:05:07.250"},
        {"{0:ss.FFF}", morning, "07.25"},
        {"{0:HH:mm:ss.FFF}", whole, "23:00:09"}, // nothing to show: the point goes too
        {"{0:%y}", whole, "5"},
        {"{0:yy}", whole, "05"},
        {"{0:yyy}", whole, "2005"},
        {"{0:yyyyy}", whole, "02005"},
        {"{0:hhh:mmm}", whole, "11:00"}, // longer runs still show two digits
        {"{0:'Day' d}", morning, "Day 27"},
        {"{0:\\d\\a\\y d}", morning, "day 27"},
        {"{0:K zzz z}", morning, "Z +00:00 +0"},
        {"{0:gg yyyy}", morning, "A.D. 2026"},
        {"{0:yyyy-MM-dd}", whole, "2005-03-04"},
    });
}

TEST(TimeFormatTest, FormatsCSharpRefusesThrow) {
    const TimeSpan span = TimeSpan::FromMinutes(90);
    // Run lengths are capped for durations: two letters for hours, minutes and seconds, eight for
    // days and seven for fractions. Eight days digits are enough for the largest span, 10675199
    // days, and seven fraction digits reach a single tick. The rows here go one letter past each
    // cap.
    const char* badSpan[] = {
        "{0:x}",       // no such standard format
        "{0:h}",       // a lone custom letter needs '%'
        "{0:mm:ss}",   // literals in a duration must be escaped
        "{0:mm ss}",
        "{0:hhh}",
        "{0:mmm}",
        "{0:sss}",
        "{0:ddddddddd}",
        "{0:ffffffff}",
        "{0:FFFFFFFF}",
        "{0:%%}",
        "{0:%}",
        "{0:%c}",
        "{0:mm\\}",    // nothing left to escape
        "{0:'open}",   // no closing quote
        "{0:'a\\}",
    };
    for (const char* f : badSpan) EXPECT_THROW(Format(f, span), FormatException) << f;

    const DateTime date(2026, 12, 27);
    // This list is shorter because dates accept unescaped colons and spaces, and runs such as
    // "hhh". The limit of seven fraction digits still holds.
    const char* badDate[] = {"{0:x}", "{0:Q}", "{0:%}", "{0:%%}", "{0:'open}", "{0:yyyy\\}", "{0:ffffffff}",
                             "{0:HH:mm:ss.FFFFFFFF}"};
    for (const char* f : badDate) EXPECT_THROW(Format(f, date), FormatException) << f;
    // The direct call rejects an unknown single letter with the same exception as the composite
    // path.
    EXPECT_THROW(span.ToString("q"), FormatException);
    EXPECT_THROW(date.ToString("q"), FormatException);
}

} // namespace
} // namespace engine
