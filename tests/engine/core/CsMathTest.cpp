/*
 * Pins down the number rules of the math helpers with fixed inputs and results, mostly at the
 * edges where plain C++ would be undefined or would differ. Integer helpers wrap around or clamp,
 * conversions from floating point truncate or round and then saturate, and NaN converts to 0. The
 * interpolation helpers are checked inside and outside their ranges. Each test stands alone and
 * shares only the two limits below.
 */
#include "engine/core/CsMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

using namespace CsMath;

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();

// Wrapping keeps the low 32 bits: 65536 * 65536 is 2^32 and leaves 0, and 999999999 * 3 =
// 2999999997 becomes -1294967299 after taking off 2^32. The smallest int has no positive
// counterpart, so negating it gives itself.
TEST(CsMathTest, IntegerArithmeticWrapsLikeUncheckedCode) {
    EXPECT_EQ(WrapAdd(IntMax, 1), IntMin);
    EXPECT_EQ(WrapSub(IntMin, 1), IntMax);
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapMul(IntMax, 2), -2);
    EXPECT_EQ(WrapMul(999'999'999, 3), -1'294'967'299);
    EXPECT_EQ(WrapNeg(IntMin), IntMin);
    EXPECT_EQ(WrapAdd(std::numeric_limits<int64_t>::max(), int64_t{1}), std::numeric_limits<int64_t>::min());
    // WrapToInt32 drops the high bits and keeps the 5, whereas ClampToInt32 below goes to the
    // nearest limit.
    EXPECT_EQ(WrapToInt32(int64_t{1} << 32 | 5), 5);
    EXPECT_EQ(WrapToInt32(int64_t{0xFFFFFFFF}), -1);
    EXPECT_EQ(ClampToInt32(int64_t{1} << 40), IntMax);
    EXPECT_EQ(ClampToInt32(-(int64_t{1} << 40)), IntMin);
    // Signed overflow is not allowed in a constant expression, so this compiles only if the helper
    // avoids it.
    static_assert(WrapAdd(IntMax, 1) == IntMin);
}

TEST(CsMathTest, FloatToIntTruncatesAndSaturates) {
    struct Case {
        double in;
        int32_t out;
    };
    // 2147483646.9 lies just under the limit and must truncate normally instead of saturating.
    // Infinities go to the limit of their sign.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {2147483647.0, IntMax},
        {2147483646.9, 2147483646},
        {3e9, IntMax},
        {-2147483648.0, IntMin},
        {-2147483648.9, IntMin},
        {-3e9, IntMin},
        {std::numeric_limits<double>::infinity(), IntMax},
        {-std::numeric_limits<double>::infinity(), IntMin},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SaturatingToInt32(c.in), c.out) << c.in;
    EXPECT_EQ(SaturatingToInt32(std::numeric_limits<float>::max()), IntMax);
    // 2147483648.0f is 2^31, one more than the largest int, so the truncating version has to
    // saturate as well.
    EXPECT_EQ(TruncateToInt32(2147483648.0f), IntMax);
    EXPECT_EQ(SaturatingToInt64(1e19), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaturatingToInt64(-1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaturatingToInt64(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt64(-12.7), -12);
}

// Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. Values too
// large for an int saturate in all three functions.
TEST(CsMathTest, RoundingToIntHalvesToEven) {
    struct Case {
        float in;
        int32_t round, floor, ceil;
    };
    const Case cases[] = {
        {2.5f, 2, 2, 3},   {3.5f, 4, 3, 4},    {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3},
        {0.49f, 0, 0, 1},  {-0.51f, -1, -1, 0}, {7.0f, 7, 7, 7},     {1e10f, IntMax, IntMax, IntMax},
        {-1e10f, IntMin, IntMin, IntMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(CeilToInt(c.in), c.ceil) << c.in;
    }
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
    EXPECT_DOUBLE_EQ(Round(0.5), 0.0);
    EXPECT_DOUBLE_EQ(Round(1.5), 2.0);
    EXPECT_FLOAT_EQ(Round(-1.5f), -2.0f);
}

TEST(CsMathTest, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Clamp(7, 1, 5), 5);
    EXPECT_EQ(Clamp(int64_t{-7}, int64_t{1}, int64_t{5}), 1);
    EXPECT_FLOAT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    // Lerp limits the fraction to 1 and stops at 20, while the unclamped form goes on to 10 + 10 *
    // 2 = 30.
    EXPECT_FLOAT_EQ(Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Both ends are equal, so the division would be by zero. The result is 0 instead.
    EXPECT_FLOAT_EQ(InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left to go, so a step of 3 lands on the target and does not overshoot.
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(Repeat(7.5f, 3.0f), 1.5f);
    // The result stays in the range from 0 even for negative input: -0.5 + 3 = 2.5.
    EXPECT_FLOAT_EQ(Repeat(-0.5f, 3.0f), 2.5f);
    // Past 3 the value runs back, so 3.5 gives 3 - 0.5 = 2.5. A full round trip is 6, so 7 is the
    // same as 1.
    EXPECT_FLOAT_EQ(PingPong(3.5f, 3.0f), 2.5f);
    EXPECT_FLOAT_EQ(PingPong(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(1.0f, 3.0f), 1.0f);
}

TEST(CsMathTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.0001f));
    // A gap of 0.5 passes at a million, while 0.0001 fails at 1. Near zero the tolerance shrinks
    // so far that 1e-30 already counts as different.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

} // namespace
} // namespace engine
