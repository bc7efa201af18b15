/*
 * Runs coin sales on a built shop floor and checks how a sum splits into coins, when the coins are
 * collected, and how money moves from pending to the store. Each test starts with a filled pool;
 * those that sell book the money as pending and publish the sale, then advance time or press on
 * coins. Picks arrive as messages and are logged with time and value, which the timing checks
 * read. The booking comes before the message, since a sale that finds too few free coins is
 * credited in part during the sale itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "store/floor/FloorFixture.h"
#include "store/SalesCoinPickMessage.h"
#include "store/floor/SalesCoinController.h"
#include "store/floor/SpawnCoinTypeCalculator.h"

namespace {

using namespace floor_testing;
using Korvane::Scripts::Scenes::Common::Energy;
using Korvane::Scripts::Scenes::Common::Money;
using Korvane::Scripts::Scenes::Common::Popularity;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Store::Coins::SalesCoinController;
using Store::Coins::SalesCoinType;
using Store::Coins::SpawnCoinTypeCalculator;

class CoinsTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        BuildFloor();
        Run(1.0);  // the pool fills at one coin a frame
        MessageSystem::Receive<Store::SalesCoinPickMessage>()
            .Subscribe([this](const Store::SalesCoinPickMessage& m) {
                // The value is copied out at once, because the coin returns to the pool and can be
                // thrown again for another sale.
                picks.push_back({engine::Time::time(), m.Coin->GetValue().IntValue()});
            })
            .AddTo(sink);
    }

    // A sale of `money` at the table, its money pending as the sale rules leave it.
    void Sell(int money, int tableId = 2) {
        Save::SalesHolder().AddMoney(Money(money));
        MessageSystem::Publish(Store::SalesMessage::Create(Store::Sales(Money(money), Popularity(0), Energy(0)), tableId,
                                                           Store::SalesMessage::SituationKind::AtStore));
    }

    std::vector<SalesCoinController*> OutCoins() const {
        std::vector<SalesCoinController*> out;
        for (auto* c : AllCoins())
            if (c->gameObject()->activeSelf()) out.push_back(c);
        return out;
    }
    std::vector<SalesCoinController*> AllCoins() const {
        // The flag takes in inactive coins, so this counts the pooled ones too and shows whether
        // the pool had to grow.
        return floor.coinSpawner->coinDropRect()->gameObject()->GetComponentsInChildren<SalesCoinController>(true);
    }

    struct Pick {
        double time;
        int value;
    };
    std::vector<Pick> picks;
};

TEST_F(CoinsTest, SplitsLargestFirstAndLeavesTheRemainderBelowTen) {
    const struct {
        int amount;
        int gold, silver, bronze;
    } cases[] = {{2345, 2, 6, 4}, {990, 0, 19, 4}, {1000, 1, 0, 0}, {5, 0, 0, 0}, {1060, 1, 1, 1}, {0, 0, 0, 0}};
    // The coins are worth 1000, 50 and 10. For 2345, 2 gold leave 345, 6 silver leave 45 and 4
    // bronze leave 5, which no coin covers. 990 has no gold, so silver takes 19 × 50 = 950 and
    // bronze the last 40.
    for (const auto& c : cases) {
        const auto types = SpawnCoinTypeCalculator::Calculate(Money(c.amount));
        std::vector<SalesCoinType> expected;
        expected.insert(expected.end(), c.gold, SalesCoinType::Gold);
        expected.insert(expected.end(), c.silver, SalesCoinType::Silver);
        expected.insert(expected.end(), c.bronze, SalesCoinType::Bronze);
        EXPECT_EQ(expected, types) << c.amount;
        // Count is a separate call from Calculate, so a change to the split has to keep the two in
        // step.
        EXPECT_EQ(c.gold + c.silver + c.bronze, SpawnCoinTypeCalculator::Count(Money(c.amount)).Total()) << c.amount;
    }
}

// The tenth coin of a sale lies until 3.27 s after its throw; collecting by itself plays no vibration.
TEST_F(CoinsTest, UntouchedCoinsCollectThemselvesInTurnWithoutVibration) {
    Save::Config().SetVibration(true);
    const int before = StoreMoney();
    const double thrown = engine::Time::time();
    Sell(2345);
    EXPECT_EQ(12, floor.coinSpawner->SpawnCount());
    EXPECT_EQ(50, static_cast<int>(AllCoins().size())) << "a warm pool makes no new coin";
    // Nothing is due before 3 s, so 2.9 s must pass without a pick. The twelfth coin is due at 3 +
    // 11 × 0.03 = 3.33 s, well inside the next 1.5 s.
    Run(2.9);
    EXPECT_TRUE(picks.empty());
    Run(1.5);
    ASSERT_EQ(12u, picks.size());
    for (size_t i = 0; i < picks.size(); ++i) {
        const double due = 3.0 + 0.03 * static_cast<double>(i);
        EXPECT_GE(picks[i].time - thrown, due - 1e-6) << i;
        // Time moves in whole frames, so a pick may come up to one frame late but not early.
        EXPECT_LE(picks[i].time - thrown, due + Dt + 1e-6) << i;
    }
    EXPECT_EQ(1000, picks[0].value);
    // Coins are picked in the order of the split: after 2 gold and 6 silver, index 8 is the first
    // bronze, so index 9 is worth 10.
    EXPECT_EQ(10, picks[9].value);
    Run(0.5);
    EXPECT_EQ(before + 2340, StoreMoney());
    EXPECT_EQ(5, PendingMoney());
    EXPECT_EQ(0, floor.coinSpawner->SpawnCount());
    EXPECT_EQ(50, floor.coinSpawner->PooledCount());
    EXPECT_TRUE(Haptics().Played().empty());
}

TEST_F(CoinsTest, BeyondFiftyCoinsTheRestIsCreditedAtOnceInOneStep) {
    const std::vector<int> fortyEight(12, 40);  // 48 bronze coins
    std::vector<int> fifty = fortyEight;
    fifty.push_back(20);
    const struct {
        const char* name;
        std::vector<int> before;  // sales that fill the floor first, shown in full
        int sale;
        // The money that finds no free coin. 46'080'000 makes 46080 gold, of which 50 are shown,
        // leaving 46'030'000. 1150 makes 1 gold and 3 silver; with 48 coins out there is room for
        // 1000 + 50, and the other two silver make 100.
        int creditedAtOnce;
    } cases[] = {
        {"the 51st coin", fifty, 10, 10},
        {"a background result of millions", {}, 46'080'000, 46'030'000},
        {"a sale larger than the free coins", fortyEight, 1150, 100},
    };
    for (const auto& c : cases) {
        // At 0.03 s apart, the last of 50 coins from one sale is due at 3 + 49 × 0.03 = 4.47 s, so
        // 5 s is enough to empty a full floor before the next case.
        Run(5);  // everything earlier has collected itself
        for (int sale : c.before) Sell(sale);
        // Read after the filling sales, so the difference holds only what the tested sale credits
        // at once.
        const int before = StoreMoney();
        Sell(c.sale);
        EXPECT_EQ(before + c.creditedAtOnce, StoreMoney()) << c.name;
        EXPECT_EQ(50, floor.coinSpawner->SpawnCount()) << c.name;
        EXPECT_EQ(50, static_cast<int>(AllCoins().size())) << c.name;
    }
    Run(5);
    EXPECT_EQ(0, PendingMoney());
}

// A coin rented again keeps no timer of its earlier throw.
TEST_F(CoinsTest, ARethrownCoinWaitsItsOwnThreeSeconds) {
    Sell(10);
    SalesCoinController* coin = OutCoins().at(0);
    Run(1.2);
    ASSERT_TRUE(coin->IsCollectable());
    Save::Config().SetVibration(true);
    // The coin is taken 1.2 s after its throw and thrown again at 1.6 s. A timer left over from
    // the first throw would fire at 3 s, which is 1.4 s into the second and so inside the 2.9 s
    // checked below.
    floor.coinCollector->Collect(coin, true);
    Run(0.4);
    ASSERT_FALSE(coin->gameObject()->activeSelf());
    const double second = engine::Time::time();
    Sell(10);
    // The pool has to hand out the same coin again, or the test would say nothing about old
    // timers.
    ASSERT_EQ(coin, OutCoins().at(0));
    picks.clear();
    Run(2.9);
    EXPECT_TRUE(picks.empty()) << "the first throw's timer must not take it";
    Run(0.3);
    ASSERT_EQ(1u, picks.size());
    EXPECT_NEAR(second + 3.0, picks[0].time, Dt + 1e-6);
}

TEST_F(CoinsTest, ACoinInItsFirstJumpCannotBeSweptButOneLandingUnderTheFingerIs) {
    Save::Config().SetVibration(true);
    Sell(10);
    SalesCoinController* coin = OutCoins().at(0);
    bool pressed = false;
    // Also bounds the loop below, which would otherwise run on if the coin never became
    // collectable.
    int frames = 0;
    // The finger follows the coin through its throw.
    while (!coin->IsCollectable() && picks.empty() && frames < 120) {
        Press(coin->transform()->position(), true);
        pressed = true;
        Step(1, Dt);
        ++frames;
        EXPECT_TRUE(picks.empty() || coin->IsCollectable() == false);
    }
    ASSERT_TRUE(pressed);
    // The finger is put on the coin once more after the loop, and the pick has to have come within
    // the next two frames.
    Press(coin->transform()->position(), true);
    Step(1, Dt);
    Step(1, Dt);
    ASSERT_EQ(1u, picks.size());
    EXPECT_GT(frames, static_cast<int>(0.35 / Dt)) << "the first jump lasts at least 0.36 s";
    EXPECT_EQ(std::vector<engine::HapticPreset>{engine::HapticPreset::Low}, Haptics().Played());
    Press(coin->transform()->position(), false);
    Step(1, Dt);
}

// Three coins under the finger in one frame rise 0.01 s apart, and each one vibrates by hand.
TEST_F(CoinsTest, CoinsPickedInOneFrameAreDelayedInTurn) {
    for (bool vibration : {true, false}) {
        // Lets the coins of the pass before collect themselves, so that exactly the three new ones
        // are out.
        Run(5);
        Haptics().Clear();
        Save::Config().SetVibration(vibration);
        Sell(30);
        Run(1.2);
        auto coins = OutCoins();
        ASSERT_EQ(3u, coins.size());
        // All three are put on one spot, so a single press covers them in the same frame.
        for (auto* c : coins) c->transform()->SetPosition({0, -450, 0});
        std::map<SalesCoinController*, double> back;
        Press({0, -450, 0}, true);
        const double start = engine::Time::time();
        // Frames of 0.0025 s are finer than the 0.01 s between coins, so the returns fall in
        // separate frames and a gap is measured to within one frame, hence the 0.0026 below. The
        // limit of 200 frames ends the wait after 0.5 s.
        for (int i = 0; i < 200 && back.size() < 3; ++i) {
            Step(1, 0.0025);
            for (auto* c : coins)
                if (!c->gameObject()->activeSelf() && !back.contains(c)) back[c] = engine::Time::time() - start;
        }
        Press({0, -450, 0}, false);
        Step(1, Dt);
        ASSERT_EQ(3u, back.size());
        std::vector<double> times;
        for (auto& [c, t] : back) times.push_back(t);
        // The map is ordered by coin address and not by time, so the times are sorted before their
        // gaps are taken.
        std::sort(times.begin(), times.end());
        EXPECT_NEAR(0.01, times[1] - times[0], 0.0026) << vibration;
        EXPECT_NEAR(0.01, times[2] - times[1], 0.0026) << vibration;
        EXPECT_EQ(vibration ? 3u : 0u, Haptics().Played().size());
    }
}

// Dragging a finger across the lying coins from the camera's screen points takes them all.
TEST_F(CoinsTest, ASweepAcrossLyingCoinsTakesThemAll) {
    const int before = StoreMoney();
    Sell(2345);
    Sell(990, 5);
    Run(1.2);
    auto coins = OutCoins();
    // 2345 gives 2 + 6 + 4 = 12 coins and 990 gives 19 + 4 = 23.
    ASSERT_EQ(35u, coins.size());
    for (auto* c : coins) {
        Press(c->transform()->position(), true);
        Step(1, Dt);
    }
    Press({0, 0, 0}, false);
    Run(0.6);
    EXPECT_EQ(35u, picks.size());
    EXPECT_EQ(before + 2340 + 990, StoreMoney());
    EXPECT_EQ(0, floor.coinSpawner->SpawnCount());
}

TEST_F(CoinsTest, ThePickedValueRisesAsText) {
    Sell(1060);
    // 1060 makes three coins, due at 3.0, 3.03 and 3.06 s, so at 3.2 s all are picked and their
    // texts are still up.
    Run(3.2);
    auto* effect = floor.coinPickEffect->gameObject();
    std::vector<std::string> texts;
    for (auto* label : effect->GetComponentsInChildren<engine::Label>(false)) texts.push_back(label->text());
    std::sort(texts.begin(), texts.end());
    // The order is that of sorted strings, not of values: '0' comes before '<', so the text for
    // 1000 stands before the one for 10.
    EXPECT_EQ((std::vector<std::string>{"1000<size=-8>G</size>", "10<size=-8>G</size>", "50<size=-8>G</size>"}), texts);
    Run(0.5);
    EXPECT_TRUE(effect->GetComponentsInChildren<engine::Label>(false).empty()) << "each text goes once it has risen";
}

} // namespace
