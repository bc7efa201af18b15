/*
 * Checks the game's random numbers, which come from a separate stream for each category. The
 * streams are seeded together from the local clock when the instance is created, and one stream
 * can be reset to a chosen seed. The tests rely on this: they recreate the instance or reset a
 * category to replay a sequence, then compare draws with an earlier run or with an
 * engine::GlobalRandom on the same seed. Statistical checks use wide margins.
 */
#include "data/rules/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GlobalRandom.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::Common::Random;
using Category = Random::Category;

class RandomTest : public engine::testing::EngineFixture {
protected:
    // A fresh generator, seeded from the clock as it stands now.
    static void Reseed() { Random::RecreateInstance(); }

    static std::vector<float> Draws(Category category, int count) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) values.push_back(Random::MakeValue(category));
        return values;
    }
};

TEST_F(RandomTest, SameLocalClockGivesSameStreams) {
    // Drawn without a Reseed, so the generator must already be fresh when a test starts.
    const std::vector<float> first = Draws(Category::Common, 20);
    Reseed();
    EXPECT_EQ(Draws(Category::Common, 20), first);

    // A single tick is enough to change the sequence, since the seed is taken from the ticks.
    clock().Advance(engine::TimeSpan::FromTicks(1));
    Reseed();
    EXPECT_NE(Draws(Category::Common, 20), first);
}

TEST_F(RandomTest, StreamsAreSeededFromConsecutiveSeedsOfTheLocalTicks) {
    const int64_t ticks = clock().LocalNow().Ticks();
    // Keeps the low 32 bits of the tick count. The sum below is made in unsigned arithmetic so
    // that it wraps: 2147483647 + 1 becomes -2147483648 instead of overflowing a signed int.
    const int32_t base = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
    for (int position : {0, 1, 2}) {
        engine::GlobalRandom expected(static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(position)));
        // Compares the very first draw of each stream, so nothing may have drawn from it earlier.
        EXPECT_EQ(Random::MakeValue(static_cast<Category>(position)), expected.Value()) << position;
    }
}

TEST_F(RandomTest, StreamsAreIndependentOfOtherDraws) {
    const std::vector<float> alone = Draws(Category::Common, 30);

    // The clock has not moved, so this returns to the start of the same sequence.
    Reseed();
    std::vector<float> interleaved;
    for (int i = 0; i < 30; ++i) {
        interleaved.push_back(Random::MakeValue(Category::Common));
        Random::MakeValue(Category::Effect);
        Random::MakeValueRange(0, 100, Category::Action);
        // The engine's global generator is drawn from and reseeded too, to show that the category
        // streams share no state with it.
        engine::GlobalRng().NextUInt();
        engine::GlobalRng().InitState(i);
    }
    EXPECT_EQ(interleaved, alone);
}

TEST_F(RandomTest, ResetCategoryStateReplaysTheSeed) {
    Random::ResetCategoryState(Category::Effect, 1234);
    const std::vector<float> first = Draws(Category::Effect, 10);
    Random::ResetCategoryState(Category::Effect, 1234);
    EXPECT_EQ(Draws(Category::Effect, 10), first);
    // Two categories on the same seed give the same sequence, however the draws interleave.
    Random::ResetCategoryState(Category::Action, 1234);
    Random::ResetCategoryState(Category::Effect, 1234);
    std::vector<float> effect, action;
    for (int i = 0; i < 10; ++i) {
        action.push_back(Random::MakeValue(Category::Action));
        // Action draws 15 values against 10 for Effect, so the two run out of step; only the first
        // 10 of each are compared.
        if (i % 2 == 0) action.push_back(Random::MakeValue(Category::Action));
        effect.push_back(Random::MakeValue(Category::Effect));
    }
    effect.resize(10);
    action.resize(10);
    EXPECT_EQ(action, effect);
}

TEST_F(RandomTest, EmptyRangesReturnTheMaximumWithoutDrawing) {
    Random::ResetCategoryState(Category::Common, 99);
    // Looks at the first value of seed 99 and then rewinds. The last check finds the same value
    // only if none of the calls between consumed a draw.
    const float next = [] {
        const float v = Random::MakeValue(Category::Common);
        Random::ResetCategoryState(Category::Common, 99);
        return v;
    }();
    EXPECT_EQ(Random::MakeValueRange(3, 3, Category::Common), 3);
    EXPECT_EQ(Random::MakeValueRange(5, 2, Category::Common), 2);
    EXPECT_EQ(Random::MakeValueRange(4.0f, 1.5f, Category::Common), 1.5f);
    EXPECT_EQ(Random::MakeValueAround(10.0f, 0.0f, Category::Common), 10.0f);
    // The ends are 10 - (-4) / 2 = 12 and 10 + (-4) / 2 = 8. The range is inverted, so its
    // maximum, 8, is returned.
    EXPECT_EQ(Random::MakeValueAround(10.0f, -4.0f, Category::Common), 8.0f);
    EXPECT_EQ(Random::MakeValue(Category::Common), next) << "an empty range drew";
}

TEST_F(RandomTest, IntegerRangeIncludesBothEnds) {
    std::array<int, 3> counts{};
    // Hides the fixture's Draws function inside this test.
    constexpr int Draws = 3000;
    for (int i = 0; i < Draws; ++i) {
        const int v = Random::MakeValueRange(0, 2, Category::Common);
        // The two asserts leave the test before a bad value could index outside the array.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        ++counts[static_cast<std::size_t>(v)];
    }
    // About 1000 hits are expected for each value, give or take 200; a range without its upper end
    // would leave the last count at 0.
    for (int count : counts) EXPECT_NEAR(count, Draws / 3, Draws / 15);

    bool sawTop = false;
    for (int i = 0; i < 200 && !sawTop; ++i) {
        // Including the upper end must not be done as maximum + 1 in 32 bits, which would overflow
        // here.
        const int32_t v = Random::MakeValueRange(INT32_MAX - 1, INT32_MAX, Category::Common);
        ASSERT_GE(v, INT32_MAX - 1);
        sawTop = v == INT32_MAX;
    }
    EXPECT_TRUE(sawTop) << "the top of the int range is never drawn";
}

TEST_F(RandomTest, AroundStaysWithinHalfTheRange) {
    for (int i = 0; i < 500; ++i) {
        const float v = Random::MakeValueAround(10.0f, 4.0f, Category::Common);
        ASSERT_GE(v, 8.0f);
        ASSERT_LE(v, 12.0f);
    }
}

TEST_F(RandomTest, JudgeComparesADrawWithTheRate) {
    // The extremes must hold on every draw: a rate of 0 never passes, and one above 1 always does.
    for (int i = 0; i < 500; ++i) {
        ASSERT_FALSE(Random::Judge(0.0f, Category::Common));
        ASSERT_TRUE(Random::Judge(1.5f, Category::Common));
    }
    int hits = 0;
    for (int i = 0; i < 2000; ++i) hits += Random::Judge(0.25f, Category::Common) ? 1 : 0;
    // 2000 x 0.25 = 500; the margin of 100 is about five standard deviations.
    EXPECT_NEAR(hits, 500, 100);
}

} // namespace
