/*
 * Pins down the number types of the game rules, above all where each one applies its bounds. Money
 * and Energy limit a value as soon as it is built, while Gem, Popularity, FeverPoint, StoreRank
 * and Rate keep what they are given and apply limits, if they have them, in their arithmetic. The
 * remaining cases fix rounding, overflow, text and comparison, with expected values placed at the
 * edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "data/rules/Energy.h"
#include "data/rules/FeverPoint.h"
#include "data/rules/Gem.h"
#include "data/rules/Money.h"
#include "data/rules/PlayerLooksType.h"
#include "data/rules/Popularity.h"
#include "data/rules/Rate.h"
#include "data/rules/ShopFriendship.h"
#include "data/rules/StoreRank.h"
#include "data/rules/TableLevel.h"
#include "data/rules/TableStockLevel.h"

namespace {

using namespace Korvane::Scripts::Scenes::Common;

TEST(MoneyTest, ConstructionClampsIntoTheRange) {
    EXPECT_EQ(Money(-5).IntValue(), 0);
    EXPECT_EQ(Money(1'200'000'000).IntValue(), 999'999'999);
    EXPECT_EQ(Money(std::numeric_limits<int32_t>::min()).IntValue(), 0);
    EXPECT_EQ(Money(42).IntValue(), 42);
    EXPECT_EQ(Money().IntValue(), 0);
}

TEST(MoneyTest, SumsAndDifferencesStayInRange) {
    EXPECT_EQ((Money(999'999'999) + Money(1)).IntValue(), 999'999'999);
    // The raw sum of 1,999,999,998 still fits 32 bits, so the limit can be applied after adding.
    EXPECT_EQ((Money(999'999'999) + Money(999'999'999)).IntValue(), 999'999'999);
    EXPECT_EQ((Money(3) - Money(5)).IntValue(), 0);
    EXPECT_EQ((Money(10) - Money(4)).IntValue(), 6);
    EXPECT_EQ(Money(7).Add(Money(8)).IntValue(), 15);
}

TEST(MoneyTest, ProductsAndQuotients) {
    struct Case {
        Money result;
        int32_t expected;
    };
    // Fractions are cut off, so 7 / 2 gives 3, and division by zero gives 0 instead of failing.
    // Non-finite products also end at 0, unlike a huge finite one, which stops at the maximum. In
    // the last case 2,999,999,997 wraps to -1,294,967,299, which the lower bound turns into 0.
    const std::vector<Case> cases = {
        {Money(100) * 2.5f, 250},
        {2.5f * Money(100), 250},
        {Money(7) / 2.0f, 3},
        {Money(100) / 3, 33},
        {Money(100) / 0, 0},
        {Money(100) / 0.0f, 0},
        {Money(0) / 0.0f, 0},  // NaN
        {Money(100) * 3, 300},
        {3 * Money(100), 300},
        {Money(100) * -1, 0},
        {Money(999'999'999) * 1e10f, 999'999'999},  // finite, saturates before the clamp
        {Money(5) * std::numeric_limits<float>::infinity(), 0},
        {Money(5) * -std::numeric_limits<float>::infinity(), 0},
        {Money(5) * std::numeric_limits<float>::quiet_NaN(), 0},
        {Money(999'999'999) * 2, 999'999'999},  // fits 32 bits, then clamped
        {Money(999'999'999) * 3, 0},            // the 32-bit product wraps negative
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].result.IntValue(), cases[i].expected) << "case " << i;
    }
}

TEST(MoneyTest, TextGroupsDigitsAndAddsTheSmallG) {
    EXPECT_EQ(Money(1'234'567).ToString(), "1,234,567<size=-4>G</size>");
    EXPECT_EQ(Money(0).ToString(), "0<size=-4>G</size>");
    EXPECT_EQ(Money(999).ToString(), "999<size=-4>G</size>");
}

TEST(MoneyTest, ComparisonAndEquality) {
    std::vector<Money> amounts = {Money(999'999'999), Money(5), Money(10)};
    std::sort(amounts.begin(), amounts.end(), [](const Money& a, const Money& b) { return a.CompareTo(b) < 0; });
    EXPECT_EQ(amounts[0].IntValue(), 5);
    EXPECT_EQ(amounts[1].IntValue(), 10);
    EXPECT_EQ(amounts[2].IntValue(), 999'999'999);
    EXPECT_EQ(Money(3).CompareTo(Money(3)), 0);
    EXPECT_TRUE(Money(3).Equals(Money(3)));
    EXPECT_EQ(Money(3).GetHashCode(), 3);
    EXPECT_TRUE(Money(2) < Money(3));
    EXPECT_TRUE(Money(3) >= Money(3));
    // Both hold 0, because the bound is applied on construction, before the comparison.
    EXPECT_TRUE(Money(-1) == Money(0));
}

TEST(EnergyTest, ClampsOnConstructionAndArithmetic) {
    EXPECT_EQ(Energy(12'000).IntValue(), 9'999);
    EXPECT_EQ(Energy(-3).IntValue(), 0);
    EXPECT_EQ((Energy(10) - Energy(20)).IntValue(), 0);
    EXPECT_EQ((Energy(9'000) + Energy(2'000)).IntValue(), 9'999);
    EXPECT_EQ(Energy(12).ToString(), "12");
    EXPECT_TRUE(Energy(1) < Energy(2));
}

TEST(PopularityAndGemTest, KeepTheBuiltValueAndBoundOnlyOneSide) {
    // The constructor takes values as they are. Adding limits only the top, so -5 + 1 stays at -4,
    // while subtracting limits only the bottom, so 3 - 5 gives 0.
    EXPECT_EQ(Gem(-5).IntValue(), -5);
    EXPECT_EQ((Gem(-5) + Gem(1)).IntValue(), -4);
    EXPECT_EQ((Gem(3) - Gem(5)).IntValue(), 0);
    EXPECT_EQ((Gem(999'999'990) + Gem(20)).IntValue(), 999'999'999);
    EXPECT_EQ(Gem(2'000'000'000).IntValue(), 2'000'000'000);
    EXPECT_EQ((Gem(2'000'000'000) - Gem(1)).IntValue(), 1'999'999'999);  // no upper bound on Subtract
    EXPECT_EQ(Gem(12).ToString(), "12");

    EXPECT_EQ(Popularity(1'500).ToString(), "1,500<size=-4>P</size>");
    EXPECT_EQ((Popularity(-10) + Popularity(3)).IntValue(), -7);
    EXPECT_EQ((Popularity(100) * 2.5f).IntValue(), 250);
    EXPECT_EQ((Popularity(100) / 0).IntValue(), 0);
    EXPECT_EQ((Popularity(-7) / 2).IntValue(), -3);
    // The exact quotient 2,147,483,648 does not fit 32 bits, and the wrapped result is expected. A
    // plain int32_t division would be undefined behaviour here.
    EXPECT_EQ((Popularity(std::numeric_limits<int32_t>::min()) / -1).IntValue(), std::numeric_limits<int32_t>::min());
    // C#'s unchecked sum wraps before the minimum is taken.
    EXPECT_EQ((Popularity(2'000'000'000) + Popularity(2'000'000'000)).IntValue(), -294'967'296);
}

TEST(FeverPointTest, GaugeAndChargeRate) {
    EXPECT_EQ((FeverPoint(900) + FeverPoint(300)).IntValue(), 1'000);
    EXPECT_EQ((FeverPoint(100) - FeverPoint(300)).IntValue(), 0);
    // The rate is the points over 1,000, capped at 1 but without a floor: 250 gives 0.25, 1,500
    // gives 1, and -100 stays negative.
    EXPECT_FLOAT_EQ(FeverPoint(1'500).GetChargeRate().Value(), 1.0f);
    EXPECT_FLOAT_EQ(FeverPoint(250).GetChargeRate().Value(), 0.25f);
    EXPECT_LT(FeverPoint(-100).GetChargeRate().Value(), 0.0f);
    EXPECT_EQ(FeverPoint::RewardBonus, 500);
    EXPECT_EQ(FeverPoint(1'500).IntValue(), 1'500);
}

TEST(LevelTypesTest, RanksAndLevelsStopAtTheirBounds) {
    EXPECT_EQ((StoreRank(7) + StoreRank(1)).IntValue(), 7);
    EXPECT_TRUE((StoreRank(7) + StoreRank(1)).IsMax());
    EXPECT_EQ((StoreRank(1) - StoreRank(1)).IntValue(), 1);
    // The constructor accepts a rank above 7; the bounds of 1 and 7 apply to sums and differences.
    // IsMax is true at 7 but not at 9, so it does not mean "at least the maximum".
    EXPECT_EQ(StoreRank(9).IntValue(), 9);
    EXPECT_FALSE(StoreRank(9).IsMax());
    EXPECT_EQ(StoreRank(3).ToString(), "3");

    EXPECT_EQ((TableLevel(5) + TableLevel(3)).IntValue(), 6);
    EXPECT_TRUE(TableLevel(6).IsMax());
    EXPECT_FALSE(TableLevel(5).IsMax());
    EXPECT_EQ((TableStockLevel(20) + TableStockLevel(5)).IntValue(), 21);
    EXPECT_TRUE(TableStockLevel(21).IsMax());
    EXPECT_TRUE(TableStockLevel(2) < TableStockLevel(3));
}

TEST(ShopFriendshipTest, FromMakeCountThresholds) {
    // The pairs sit on both sides of a step: 49 and 50, 199 and 200, 599 and 600. Level 4 is still
    // the result at 10,000, and a negative count gives level 0.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {0, 0}, {49, 0}, {50, 1}, {199, 1}, {200, 2}, {599, 3}, {600, 4}, {10'000, 4}, {-1, 0}};
    for (const auto& [count, level] : cases) {
        EXPECT_EQ(ShopFriendship::FromMakeCount(count).IntValue(), level) << "make count " << count;
    }
    EXPECT_TRUE(ShopFriendship(1) < ShopFriendship(2));
    EXPECT_TRUE(ShopFriendship(2) >= ShopFriendship(2));
    EXPECT_TRUE(ShopFriendship(4) == ShopFriendship(4));
}

TEST(PlayerLooksTypeTest, EqualityByValue) {
    EXPECT_EQ(PlayerLooksType::Male.IntValue(), 1);
    EXPECT_EQ(PlayerLooksType::Female.IntValue(), 2);
    EXPECT_TRUE(PlayerLooksType(2) == PlayerLooksType::Female);
    EXPECT_FALSE(PlayerLooksType(1) == PlayerLooksType::Female);
}

TEST(RateTest, ClampsOnlyInAddAndSubtract) {
    // Add and Subtract keep the result between 0 and 1: 1.2 becomes 1 and -0.3 becomes 0. The
    // constructor, FromValue and Multiply let values outside that range through.
    EXPECT_FLOAT_EQ(Rate(0.7f).Add(Rate(0.5f)).Value(), 1.0f);
    EXPECT_FLOAT_EQ(Rate(0.2f).Subtract(Rate(0.5f)).Value(), 0.0f);
    EXPECT_FLOAT_EQ(Rate(1.5f).Value(), 1.5f);
    EXPECT_EQ(Rate(1.5f).Percent(), 150);
    // Percent cuts the fraction off instead of rounding, so 99.9 gives 99.
    EXPECT_EQ(Rate(0.999f).Percent(), 99);
    EXPECT_FLOAT_EQ(Rate::FromPercent(35).Value(), 0.35f);
    EXPECT_FLOAT_EQ(Rate::FromValue(-2.0f).Value(), -2.0f);
    EXPECT_FLOAT_EQ(Rate(0.5f).Multiply(Rate(3.0f)).Value(), 1.5f);
}

} // namespace
