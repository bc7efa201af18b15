/*
 * Checks the arithmetic and limits of a duration stored as a signed 64-bit count of ticks, ten
 * million to the second. The tests build spans from fractional units, from components and from raw
 * ticks, then read them back as ticks, components, totals or text. Much of the attention goes to
 * the two ends of the range, where a result must throw and not wrap.
 */
#include "engine/core/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

TEST(TimeSpanTest, FromUnitsKeepsExactTicksAndTruncatesTowardZero) {
    struct Case {
        TimeSpan span;
        int64_t ticks;
    };
    // A value is scaled to ticks and the rest is cut toward zero. There are 10,000 ticks in a
    // millisecond, so 0.00019 ms is 1.9 ticks and becomes 1, and -0.00019 becomes -1, not -2.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromSeconds(-1.5), -15'000'000},
        // Sub-millisecond parts are kept (no rounding to whole milliseconds).
        {TimeSpan::FromSeconds(0.0001234), 1234},
        {TimeSpan::FromMilliseconds(0.00019), 1},
        {TimeSpan::FromMilliseconds(-0.00019), -1},
        {TimeSpan::FromMinutes(2.5), 1'500'000'000},
        {TimeSpan::FromHours(1), 36'000'000'000},
        {TimeSpan::FromDays(1), 864'000'000'000},
        {TimeSpan::FromDays(-0.5), -432'000'000'000},
        {TimeSpan::FromSeconds(0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks);
}

TEST(TimeSpanTest, FromUnitsRejectsNaNAndValuesBeyondTheTickRange) {
    // NaN is a bad argument, while infinity counts as overflow, so callers see two different
    // exception types.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(-1e7 * 365), std::overflow_error);
    // 9.3e14 ms is 9.3e18 ticks, just above the 64-bit limit of about 9.22e18. The ten million
    // days below stay under the limit of 10,675,199 days.
    EXPECT_THROW(TimeSpan::FromMilliseconds(9.3e14), std::overflow_error);
    EXPECT_NO_THROW(TimeSpan::FromDays(10'000'000));
}

TEST(TimeSpanTest, ComponentsCarryTheSignOfTheWholeSpan) {
    const TimeSpan positive(1, 2, 3, 4, 5);
    EXPECT_EQ(positive.Days(), 1);
    EXPECT_EQ(positive.Hours(), 2);
    EXPECT_EQ(positive.Minutes(), 3);
    EXPECT_EQ(positive.Seconds(), 4);
    EXPECT_EQ(positive.Milliseconds(), 5);

    const TimeSpan negative = -positive;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);

    // The sign is carried by both parts: -1 second and -500 ms add up to -1.5 seconds. Flooring
    // would give -2 and +500.
    const TimeSpan half = TimeSpan::FromSeconds(-1.5);
    EXPECT_EQ(half.Seconds(), -1);
    EXPECT_EQ(half.Milliseconds(), -500);
    EXPECT_DOUBLE_EQ(half.TotalSeconds(), -1.5);
    EXPECT_DOUBLE_EQ(half.TotalMilliseconds(), -1500.0);
}

TEST(TimeSpanTest, TotalsAreFractional) {
    // Totals express the whole span in one unit, so 90 minutes is 1.5 hours, not the 1 that the
    // hours component would give.
    const TimeSpan span = TimeSpan::FromMinutes(90);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5 / 24);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 5400.0);
}

TEST(TimeSpanTest, ConstructorsValidateTheirTotal) {
    EXPECT_EQ(TimeSpan(1, 30, 0), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan(0, 25, 0, 0), TimeSpan::FromHours(25));
    // Components may have mixed signs, since only their sum counts: -60 + 30 = -30 seconds.
    EXPECT_EQ(TimeSpan(0, 0, -1, 30), TimeSpan::FromSeconds(-30));
    // Too many days raise out_of_range here, not the overflow_error that the From functions and
    // the operators use.
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0), std::out_of_range);
}

TEST(TimeSpanTest, ArithmeticThrowsOnOverflowInsteadOfWrapping) {
    EXPECT_EQ(TimeSpan::FromSeconds(2) + TimeSpan::FromSeconds(-3), TimeSpan::FromSeconds(-1));
    EXPECT_EQ(TimeSpan::FromSeconds(2) - TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(-1));
    // The negative end reaches one tick further than the positive end, so the sum is -1. For the
    // same reason negating MinValue() or taking its Duration() must throw, while negating
    // MaxValue() works.
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan::MinValue(), TimeSpan::FromTicks(-1));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan::FromTicks(1), std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
    EXPECT_EQ(-TimeSpan::MaxValue(), TimeSpan::FromTicks(-INT64_MAX));

    TimeSpan t = TimeSpan::Zero();
    t += TimeSpan::FromSeconds(5);
    t -= TimeSpan::FromSeconds(7);
    EXPECT_EQ(t, TimeSpan::FromSeconds(-2));
    EXPECT_EQ(t.Duration(), TimeSpan::FromSeconds(2));
}

TEST(TimeSpanTest, OrdersBySignedTicks) {
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
    EXPECT_GT(TimeSpan::FromTicks(1), TimeSpan::Zero());
    // No tick count is lower than INT64_MIN, so this passes only if the two are equal.
    EXPECT_LE(TimeSpan::MinValue(), TimeSpan::FromTicks(INT64_MIN));
    EXPECT_NE(TimeSpan::FromTicks(1), TimeSpan::FromTicks(2));
}

TEST(TimeSpanTest, ToStringUsesTheConstantForm) {
    EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
    // Five milliseconds are 50,000 ticks, padded to seven digits as 0050000.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
    EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

} // namespace
} // namespace engine
