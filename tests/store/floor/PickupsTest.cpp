/*
 * Checks that the popularity and energy points of a sale fly as pick-ups and reach the save when
 * they land. A sale takes two steps: the points go into the sales holder, then a sales message
 * makes the spawners send out pick-ups from their pools. The tests run the clock in parts and
 * compare the save before, during and after the flight. Pools and saved balances are shared state,
 * so the pools must have filled before the first sale, and totals are often compared with a
 * balance read beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/save/records/PlayerEnergy.h"
#include "store/floor/FloorFixture.h"
#include "services/reward/RewardEnergyGetMessage.h"
#include "store/floor/SalesEnergyController.h"
#include "store/floor/SalesPopularityController.h"

namespace {

using namespace floor_testing;
using Korvane::Scripts::SaveData::SaveData::PlayerEnergy;
using Korvane::Scripts::Scenes::Common::Energy;
using Korvane::Scripts::Scenes::Common::Money;
using Korvane::Scripts::Scenes::Common::Popularity;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Situation = Store::SalesMessage::SituationKind;
using Store::Energys::SalesEnergyController;
using Store::Popularitys::SalesPopularityController;

class PickupsTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        BuildFloor();
        // The pointer is cleared along with the object, so that nothing reached through floor
        // touches a destroyed spawner. With it gone, the sales come from Sell.
        engine::GameObject::Destroy(floor.customerSpawner->gameObject());
        floor.customerSpawner = nullptr;
        Run(1.0);  // the pools fill at one a frame
    }

    // The holder gets the points before the message goes out, and in the same amounts, because it
    // keeps what is pending until the pick-ups land. Money stays 0, so a sale here concerns
    // popularity and energy alone.
    void Sell(int popularity, int energy, int tableId, Situation situation) {
        Save::SalesHolder().AddPopularity(Popularity(popularity));
        Save::SalesHolder().AddEnergy(Energy(energy));
        MessageSystem::Publish(
            Store::SalesMessage::Create(Store::Sales(Money(0), Popularity(popularity), Energy(energy)), tableId, situation));
    }

    // Passing false leaves inactive children out, so pick-ups resting in the pool are not returned
    // and the result is empty once the last flight is over.
    template <class T>
    static std::vector<T*> Out(engine::Component* spawner) {
        std::vector<T*> out;
        for (auto* p : spawner->gameObject()->GetComponentsInChildren<T>(false)) out.push_back(p);
        return out;
    }
    static int StorePopularity() { return Save::Store().GetPopularity().IntValue(); }
    static int EnergyNow() { return Save::PlayerEnergy().Get().IntValue(); }
};

// Each point flies from its table (the middle of the row for a sale of no table) and is credited
// on arrival, 0.9 to 1.1 s after the sale; the layer says whether it flies over a window.
TEST_F(PickupsTest, EachPointFliesFromItsTableAndIsCreditedOnArrival) {
    const struct {
        const char* name;
        int popularity, energy, tableId;
        Situation situation;
        engine::SortingLayer layer;
    } cases[] = {
        {"a store sale", 3, 10, 5, Situation::AtStore, engine::SortingLayer::UI},
        {"a letter reward", 2, 4, 0, Situation::AtWindow, engine::SortingLayer::PopUp},
        {"the background result", 1, 2, 0, Situation::AtStore, engine::SortingLayer::UI},
        {"no popularity", 0, 3, 1, Situation::AtStore, engine::SortingLayer::UI},
    };
    // Sales energy beyond the maximum is lost, so the count starts at zero to leave room for the
    // 10 + 4 + 2 + 3 = 19 points of the four cases.
    Save::PlayerEnergy().Set(Energy(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Balances carry over from case to case, so each case measures its own gain.
        const int popularityBefore = StorePopularity();
        const int energyBefore = EnergyNow();
        Sell(c.popularity, c.energy, c.tableId, c.situation);
        const auto stars = Out<SalesPopularityController>(floor.popularitySpawner);
        const auto bolts = Out<SalesEnergyController>(floor.energySpawner);
        // One pick-up flies per point here: 3 popularity and 10 energy make 3 stars and 10 bolts.
        ASSERT_EQ(static_cast<size_t>(c.popularity), stars.size());
        ASSERT_EQ(static_cast<size_t>(c.energy), bolts.size());
        const engine::Vector3 from = tables->GetTablePoint(c.tableId);
        for (auto* p : stars) {
            EXPECT_EQ(c.layer, p->spriteRenderer()->sortingLayer());
            EXPECT_EQ(100, p->spriteRenderer()->sortingOrder());
            EXPECT_NEAR(from.x, p->transform()->position().x, 1e-3);
        }
        for (auto* p : bolts) EXPECT_EQ(c.layer, p->spriteRenderer()->sortingLayer());
        if (c.tableId == 0) {
            EXPECT_NEAR(TableY, from.y, 1e-3);
        }
        // 0.85 s stops just short of the earliest arrival at 0.9 s; 0.3 s more makes 1.15 s, past
        // the latest one at 1.1 s.
        Run(0.85);
        EXPECT_EQ(popularityBefore, StorePopularity()) << "nothing before the flight ends";
        Run(0.3);
        EXPECT_EQ(popularityBefore + c.popularity, StorePopularity());
        EXPECT_EQ(energyBefore + c.energy, EnergyNow());
        // The extra time lets the landed pick-ups go back, so the next case again starts with a
        // full pool of 50.
        Run(0.6);
        EXPECT_TRUE(Out<SalesPopularityController>(floor.popularitySpawner).empty());
        EXPECT_EQ(0, floor.energySpawner->SpawnCount());
        EXPECT_EQ(50, floor.energySpawner->PooledCount());
    }
}

TEST_F(PickupsTest, BeyondFiftyPickUpsThePointsAreCreditedAtOnce) {
    const int before = StorePopularity();
    // The first sale takes 45 of the 50 pick-ups. The second takes the 5 left, and its other 3
    // points have nothing to fly on, so they are credited on the spot. The 50 in flight follow,
    // which makes 53.
    Sell(45, 0, 2, Situation::AtStore);
    Sell(8, 0, 3, Situation::AtStore);
    EXPECT_EQ(before + 3, StorePopularity());
    EXPECT_EQ(50, floor.popularitySpawner->SpawnCount());
    Run(2);
    EXPECT_EQ(before + 53, StorePopularity());
}

// The reward comes in pick-ups of five from the world origin, credited past the maximum.
TEST_F(PickupsTest, AnEnergyRewardOf103FliesAsTwentyOnePickUpsPastTheMaximum) {
    auto* reward = Store::FloorTemplates::BuildRewardEnergySpawner(nullptr, energyGauge);
    // This spawner is built after SetUp, so its own pool needs time to fill too.
    Run(1.0);
    Save::PlayerEnergy().Set(PlayerEnergy::GetMax());
    const int before = EnergyNow();
    MessageSystem::Publish(Korvane::Scripts::Scenes::Collecting::Messages::RewardEnergyGetMessage(Energy(103)));
    const auto bolts = Out<SalesEnergyController>(reward);
    // 103 is 20 times 5 with 3 left over, so the last pick-up carries the 3.
    ASSERT_EQ(21u, bolts.size());
    int five = 0, last = 0;
    for (auto* b : bolts) {
        (b->Value().IntValue() == 5 ? five : last) += 1;
        if (b->Value().IntValue() != 5) {
            EXPECT_EQ(3, b->Value().IntValue());
        }
        EXPECT_TRUE(b->OverLimit());
        EXPECT_EQ(engine::SortingLayer::PopUp, b->spriteRenderer()->sortingLayer());
        EXPECT_NEAR(0.0, engine::Vector3::Distance(b->transform()->position(), {0, 0, 0}), 1e-3);
    }
    EXPECT_EQ(20, five);
    EXPECT_EQ(1, last);
    Run(2);
    EXPECT_EQ(before + 103, EnergyNow());
    EXPECT_EQ(0, Save::SalesHolder().GetCollectableEnergyAmount().IntValue());
}

// Energy at the maximum: the pick-ups still fly and their points are lost; leaving the store
// credits what is still pending, up to the maximum.
TEST_F(PickupsTest, SalesEnergyStopsAtTheMaximumAndLeavingCreditsWhatIsPending) {
    const int max = PlayerEnergy::GetMax().IntValue();
    // Only 4 of the 10 points sold fit below the maximum; the other 6 are lost.
    Save::PlayerEnergy().Set(Energy(max - 4));
    Sell(0, 10, 1, Situation::AtStore);
    EXPECT_EQ(10, floor.energySpawner->SpawnCount());
    // Half a second is before any arrival, so all 10 points are still pending when the spawner is
    // destroyed. The frame after that lets the destruction take effect.
    Run(0.5);
    engine::GameObject::Destroy(floor.energySpawner->gameObject());
    Step(1, Dt);
    EXPECT_EQ(max, EnergyNow());
    EXPECT_EQ(0, Save::SalesHolder().GetCollectableEnergyAmount().IntValue());
}

TEST_F(PickupsTest, ThePathBowsToTheSideOfTheHop) {
    const struct {
        engine::Vector3 from, to, line;
        float side;  // the sign of the normal component of the control points
    } cases[] = {
        {{100, 50, 0}, {0, 600, 0}, {0, 1, 0}, -1},
        {{-100, 50, 0}, {0, 600, 0}, {0, 1, 0}, 1},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const auto path = Store::FlyingPickup::GetPath(c.from, c.to, c.line);
        EXPECT_EQ(c.to.x, path[0].x);
        EXPECT_EQ(path[1].x, path[2].x);
        // The control points start from a fifth of the way along the hop and are pushed sideways
        // by 150 to 200. From x = 100 to 0 the base is 80, and side -1 pushes to the right, so
        // path[1].x lies between 230 and 280. A hop without a direction gets no push.
        const float base = c.from.x + (c.to.x - c.from.x) * 0.2f;
        const float push = path[1].x - base;  // the left normal of an upward line points to -x
        if (c.side == 0) {
            EXPECT_NEAR(0.0f, push, 1e-4);
        } else {
            EXPECT_GE(std::abs(push), 150.0f);
            EXPECT_LE(std::abs(push), 200.0f);
            EXPECT_EQ(c.side < 0, push > 0) << c.from.x;
        }
    }
}

} // namespace
