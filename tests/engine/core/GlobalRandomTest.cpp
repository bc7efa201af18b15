/*
 * Checks a xorshift generator whose whole state is four 32-bit words: how a seed fills them, how
 * they step, and how an output becomes a float or an integer in a range. Tests set a known state
 * where they need to predict the next output, and a fixed seed where they sample many draws, so
 * each run sees the same numbers. All but the last test use their own generators; the last works
 * on the shared one and resets it before relying on its position.
 */
#include "engine/core/GlobalRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Works out the expected next state word apart from the class. The product is formed in 64 bits
// and cut to the low 32, so a word of 0 is followed by 1, and 1 by 1812433254.
uint32_t Next32(uint64_t v) { return static_cast<uint32_t>(v * 1812433253ull + 1ull); }

TEST(GlobalRandomTest, InitStateChainsTheSeedThroughTheMultiplier) {
    for (int32_t seed : {0, 1, -1, 123456789, std::numeric_limits<int32_t>::min()}) {
        GlobalRandom rng;
        rng.InitState(seed);
        const GlobalRandom::State s = rng.GetState();
        // A negative seed keeps its bit pattern, so -1 gives 0xFFFFFFFF.
        EXPECT_EQ(s.s0, static_cast<uint32_t>(seed));
        EXPECT_EQ(s.s1, Next32(s.s0));
        EXPECT_EQ(s.s2, Next32(s.s1));
        EXPECT_EQ(s.s3, Next32(s.s2));
    }
}

TEST(GlobalRandomTest, NextUIntIsXorshift128) {
    // The reference generator's published first outputs for its default state.
    GlobalRandom rng;
    rng.SetState({123456789u, 362436069u, 521288629u, 88675123u});
    EXPECT_EQ(rng.NextUInt(), 3701687786u);
    EXPECT_EQ(rng.NextUInt(), 458299110u);
    EXPECT_EQ(rng.NextUInt(), 2500872618u);
}

TEST(GlobalRandomTest, ValueReachesBothEnds) {
    GlobalRandom rng;
    // An all-zero state only ever yields zeros in xorshift, which makes it a handy way to get the
    // lowest value.
    rng.SetState({0, 0, 0, 0});
    EXPECT_EQ(rng.Value(), 0.0f);
    // The next output is 0x007FFFFF: every mantissa bit set.
    rng.SetState({0, 0, 0, 0x007FFFF0u});
    // With the other words zero the step gives w ^ (w >> 19). 0x007FFFF0 >> 19 is 0xF, which fills
    // the four low bits.
    EXPECT_EQ(rng.Value(), 1.0f);

    rng.InitState(7);
    for (int i = 0; i < 10000; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(GlobalRandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
    GlobalRandom rng;
    rng.SetState({0, 0, 0, 0x007FFFF0u});
    EXPECT_EQ(rng.Range(2.0f, 5.0f), 5.0f);
    // The state is set again before each call because a draw moves it on.
    rng.SetState({0, 0, 0, 0x007FFFF0u});
    EXPECT_EQ(rng.Range(5.0f, 2.0f), 2.0f);
    rng.SetState({0, 0, 0, 0});
    EXPECT_EQ(rng.Range(2.0f, 5.0f), 2.0f);
    rng.InitState(3);
    for (int i = 0; i < 1000; ++i) {
        const float v = rng.Range(-1.5f, 1.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 1.5f);
    }
}

TEST(GlobalRandomTest, IntRangeExcludesTheUpperEnd) {
    GlobalRandom rng(11);
    std::set<int32_t> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(rng.Range(0, 3));
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));

    // Reversed bounds: (max, min].
    seen.clear();
    // The first bound is included in both orders, so counting down from 5 reaches 4 and 3 but not
    // 2.
    for (int i = 0; i < 3000; ++i) seen.insert(rng.Range(5, 2));
    EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5}));

    // Equal bounds return the bound and leave the stream untouched.
    const GlobalRandom::State before = rng.GetState();
    EXPECT_EQ(rng.Range(4, 4), 4);
    EXPECT_EQ(rng.GetState(), before);

    // The widest span does not overflow.
    for (int i = 0; i < 100; ++i) {
        // The distance between these bounds is 4294967295, more than int32_t can hold.
        const int32_t v = rng.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        ASSERT_LT(v, std::numeric_limits<int32_t>::max());
    }
}

TEST(GlobalRandomTest, SavedStateReplaysTheSameDraws) {
    GlobalRandom rng(2024);
    // A copy by value, so later draws do not change it.
    const GlobalRandom::State saved = rng.GetState();
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(rng.Value());
    rng.InitState(99); // someone else uses the generator in between
    rng.NextUInt();
    rng.SetState(saved);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rng.Value(), first[static_cast<size_t>(i)]);

    GlobalRandom a(5), b(5), c(6);
    EXPECT_EQ(a.NextUInt(), b.NextUInt());
    // States are compared here because the seed itself is the first word, so different seeds are
    // certain to differ.
    EXPECT_NE(GlobalRandom(5).GetState(), c.GetState());
}

TEST(GlobalRandomTest, ResetGlobalRngRestartsTheRunsSequence) {
    // Code that ran earlier in the process may have drawn from the shared generator, so the first
    // value is read only after a reset.
    ResetGlobalRng();
    const uint32_t first = GlobalRng().NextUInt();
    GlobalRng().InitState(12345);
    GlobalRng().NextUInt();
    ResetGlobalRng();
    EXPECT_EQ(GlobalRng().NextUInt(), first);
    EXPECT_EQ(&GlobalRng(), &GlobalRng());
}

} // namespace
} // namespace engine
