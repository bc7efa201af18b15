/*
 * Follows single visitors through their walk, purchase and balloons on a floor whose spawner has
 * been taken away. Bring and BringBonus make a visitor from its prefab, initialize it and start
 * its Visit task; Go numbers that task, and Finish puts the number into ended once it completes.
 * The tests step frames until the wanted state or end is reached, then check sales, the save and
 * the balloon count. That count is static and shared by the visitors, so looping tests let old
 * balloons run out before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "foundation/AddressableManager.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/BonusCustomer.h"
#include "store/floor/CustomerMessagePopper.h"
#include "store/floor/CustomerSpawnerInitializedMessage.h"
#include "store/floor/FloorFixture.h"

namespace {

using namespace floor_testing;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Utility::AddressableManager;
using Store::BonusCustomer;
using Store::Customer;
using Store::CustomerMessagePopper;
using Store::StoreSaveUtility;

// The floor without its spawner: each test brings in the visitors it needs.
class CustomerTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        BuildFloor();
        // Left in place, the spawner would mix its own visitors into sales and the balloon count.
        // The pointer is cleared because NoteVisitors checks it for null; Customers does not, so
        // it cannot be called in these tests.
        engine::GameObject::Destroy(floor.customerSpawner->gameObject());
        floor.customerSpawner = nullptr;
        Step(1, Dt);
        parent = engine::GameObject::Create("Visitors");
    }

    // Table 0 makes a passer-by. Initialize has to come before Visit, which walks by the values
    // set there. The token ties the visit to the life of the object.
    Customer* Bring(int customerId, int tableId, bool fever = false) {
        auto* customer = engine::GameObject::Instantiate(
            *AddressableManager::LoadPrefab<Customer>(Store::FloorTemplates::CustomerPath), parent->transform());
        customer->Initialize(MD::Customer().GetData(customerId), tableId, fever, 0, floor.routeFinder);
        Go(customer->Visit(customer->GetCancellationTokenOnDestroy()));
        return customer;
    }
    // Needs the bonus character's row in the customer table. Unlike Bring, it reads the fever from
    // the save at the time of the call, so a fever has to be started beforehand.
    BonusCustomer* BringBonus(std::vector<int> tableIds) {
        auto* bonus = engine::GameObject::Instantiate(
            *AddressableManager::LoadPrefab<BonusCustomer>(Store::FloorTemplates::BonusCustomerPath), parent->transform());
        bonus->Initialize(*BonusCustomer::FindCharacter(), std::move(tableIds), StoreSaveUtility::IsFever(), 0,
                          floor.routeFinder);
        Go(bonus->Visit(bonus->GetCancellationTokenOnDestroy()));
        return bonus;
    }
    void Go(engine::Task<> visit) {
        const int n = ++started;
        Finish(std::move(visit), this, n).Forget();
    }
    // All it needs is passed as parameters, because a coroutine keeps those in its own frame until
    // it ends. The number is recorded after the await, so a visit that does not complete normally
    // leaves no entry.
    static engine::Task<> Finish(engine::Task<> visit, CustomerTest* self, int n) {
        co_await std::move(visit);
        self->ended.push_back(n);
    }
    // Returns false when the time runs out first, which turns a hanging visit into a failed ASSERT
    // instead of an endless loop. It looks at the whole of ended, so a test with several cases has
    // to clear that list in between.
    bool RunUntilEnded(size_t count, double maxSeconds = 30) {
        for (int i = 0; i < static_cast<int>(maxSeconds / Dt) && ended.size() < count; ++i) Step(1, Dt);
        return ended.size() >= count;
    }

    engine::GameObject* parent = nullptr;
    int started = 0;
    std::vector<int> ended;
};

// A passer-by tapped on the street turns in at its height, walks to a selling table and buys.
TEST_F(CustomerTest, ATappedPasserByComesInAndBuysByPointerEventsAtItsScreenPoint) {
    Save::Config().SetVibration(true);
    PutOnTable(4, 46, 10);
    Customer* passer = Bring(1, 0);
    Run(0.5);
    const auto at = passer->transform()->position();
    // Guards the premise of the test: a tap below the street is ignored, and the expectations that
    // follow would then fail for the wrong reason.
    ASSERT_GT(at.y, Customer::StreetY);
    TapWorld(at);
    EXPECT_FALSE(passer->CanTap());
    // Table 4 is the one table with goods, so the choice among the selling tables is certain.
    EXPECT_EQ(4, passer->TargetTableId());
    EXPECT_EQ(2, CustomerMessagePopper::MessageCount()) << "two Called balloons: the tap and the turn";
    EXPECT_EQ(std::vector<engine::HapticPreset>{engine::HapticPreset::Low}, Haptics().Played());
    // A second tap on it changes nothing.
    TapWorld(passer->transform()->position());
    EXPECT_EQ(1u, Haptics().Played().size());
    ASSERT_TRUE(RunUntilEnded(1));
    ASSERT_EQ(1u, sales.size());
    EXPECT_EQ(4, sales[0].TableId);
    EXPECT_EQ(8, sales[0].Sales.Money.IntValue());
}

TEST_F(CustomerTest, APasserByNotTappedWalksOffAndATapInsideTheStoreDoesNothing) {
    PutOnTable(1, 46, 10);
    Save::Config().SetVibration(true);
    Customer* passer = Bring(2, 0);
    Customer* buyer = Bring(3, 1);
    // The buyer goes down from the door; a tap on it there (below y 200) is no tap.
    ASSERT_TRUE(rt->StepUntil([&] { return buyer->transform()->position().y < 100; }, 2000, Dt));
    // The buyer could still be tapped, so the tap below is turned down for its height and not
    // because of an earlier tap.
    ASSERT_TRUE(buyer->CanTap());
    TapWorld(buyer->transform()->position());
    EXPECT_TRUE(buyer->CanTap());
    EXPECT_TRUE(Haptics().Played().empty());
    EXPECT_EQ(0, passer->TargetTableId());
    ASSERT_TRUE(RunUntilEnded(2));
    EXPECT_EQ(1u, sales.size()) << "only the buyer bought";
}

TEST_F(CustomerTest, APurchaseSellsOnlyWhenTheTableHoldsGoodsAndNoPauseHolds) {
    enum class Event { None, PauseOnTheWay, PauseAndResume, EmptyTheTable };
    const struct {
        const char* name;
        int itemId;
        Event event;
        int salesExpected;
    } cases[] = {
        {"a count-to-sell of 1 sells", 46, Event::None, 1},
        {"a count-to-sell of 4 only counts", 41, Event::None, 0},
        {"paused at the purchase", 46, Event::PauseOnTheWay, 0},
        {"resumed before the wait ends", 46, Event::PauseAndResume, 1},
        {"emptied while it walked", 46, Event::EmptyTheTable, 0},
    };
    // The cases share one floor and table 2, so each lays out its stock anew and clears the
    // records of the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutOnTable(2, c.itemId, 5);
        sales.clear();
        ended.clear();
        started = 0;
        Bring(5, 2);
        // After one second the buyer is still on its way, so the events below take effect before
        // the purchase.
        Run(1.0);
        if (c.event == Event::PauseOnTheWay || c.event == Event::PauseAndResume) MessageSystem::Publish(Store::OnPauseMessage{});
        if (c.event == Event::PauseAndResume) MessageSystem::Publish(Store::OnResumeMessage{});
        if (c.event == Event::EmptyTheTable) Save::StoreTables().RemoveItem(2);
        // The visit has to end in each case: a customer that meets a pause or an empty table
        // leaves without buying and does not wait for goods.
        ASSERT_TRUE(RunUntilEnded(1));
        EXPECT_EQ(static_cast<size_t>(c.salesExpected), sales.size());
        // Lifts the pause so that it does not carry over into the next case. The seconds after it
        // let the balloons of this visit go.
        MessageSystem::Publish(Store::OnResumeMessage{});
        Run(3);
    }
}

// The fever at creation fixes speed and wait for the whole visit.
TEST_F(CustomerTest, AFeverCustomerKeepsItsPaceWhenTheFeverEnds) {
    PutOnTable(3, 41, 5);
    StoreSaveUtility::StartFever();
    Customer* customer = Bring(6, 3, StoreSaveUtility::IsFever());
    Run(0.25);
    const auto a = customer->transform()->position();
    Run(0.25);
    const auto b = customer->transform()->position();
    // A quarter second at 600 units is 150 and one frame is 10 units, so 12 allows for a frame
    // more or less. Distance is a straight line, which requires both samples to lie on one leg of
    // the walk.
    EXPECT_NEAR(150.0, engine::Vector3::Distance(a, b), 12.0) << "600 units a second";
    // From here on the save says no fever, so the whole-unit sale below has to come from the flag
    // the customer was given at creation.
    Save::Store().SetFeverTime(engine::TimeSpan::Zero());
    ASSERT_FALSE(StoreSaveUtility::IsFever());
    ASSERT_TRUE(RunUntilEnded(1));
    ASSERT_EQ(1u, sales.size());
    EXPECT_EQ(120, sales[0].Sales.Money.IntValue()) << "the whole count-to-sell at once";
}

TEST_F(CustomerTest, AtMostThreeBalloonsShowAndEveryEndGivesItsPlaceBack) {
    PutOnTable(1, 46, 5);
    Customer* buyer = Bring(4, 1);
    const float tableX = tables->GetTablePoint(1).x;
    // The buyer stands at the table's x but has not bought yet. The taps below must fall into this
    // wait, so that the places are taken before its sale.
    ASSERT_TRUE(rt->StepUntil([&] { return std::abs(buyer->transform()->position().x - tableX) < 0.5f; }, 2000, Dt));
    ASSERT_TRUE(sales.empty());
    // Three passers-by tapped as it waits at the table: each asks twice, the last ones are dropped.
    std::vector<Customer*> passers{Bring(1, 0), Bring(2, 0), Bring(3, 0)};
    Step(1, Dt);
    // OnTap is called directly, so the three need no screen position. Six requests meet a limit of
    // three and leave no place for the balloon of the sale.
    for (Customer* p : passers) p->OnTap();
    EXPECT_EQ(3, CustomerMessagePopper::MessageCount());
    Customer* late = Bring(5, 1);
    ASSERT_TRUE(rt->StepUntil([&] { return !sales.empty(); }, 120, Dt)) << "bought at the table";
    EXPECT_EQ(3, CustomerMessagePopper::MessageCount()) << "the sale is made, its balloon is dropped";
    EXPECT_FALSE(buyer->GetComponent<CustomerMessagePopper>()->messageBalloon()->gameObject()->activeSelf());

    // A new store counts the shows still running; a destroyed customer frees its places at once.
    Run(3);
    ASSERT_EQ(0, CustomerMessagePopper::MessageCount());
    late->OnTap();
    EXPECT_EQ(1, CustomerMessagePopper::MessageCount()) << "a buyer asks once";
    Customer* tapped = Bring(6, 0);
    Step(1, Dt);
    tapped->OnTap();
    EXPECT_EQ(3, CustomerMessagePopper::MessageCount());
    MessageSystem::Publish(Store::CustomerSpawnerInitializedMessage{});
    EXPECT_EQ(3, CustomerMessagePopper::MessageCount());
    // No frame is stepped after Destroy, so both places must come back during the call: 3 - 2
    // leaves the one held by late.
    engine::GameObject::Destroy(tapped->gameObject());
    EXPECT_EQ(1, CustomerMessagePopper::MessageCount());
}

// The Baron buys three units a table (0.2 s apart), fewer where fewer lie, with a sale message
// each; it greets once on the way in and once on the way out.
TEST_F(CustomerTest, TheBonusCustomerBuysABurstAtEveryTable) {
    // The limit for a table is 3 times the playthrough count, cut to its stock. At 1, table 1
    // sells its 2 units and table 2 sells 3 of 10; at 4 the limit is 12, so 20 units give 12 and 5
    // give 5.
    const struct {
        int playthroughs;
        int units1, units2;
        int sold1, sold2;
    } cases[] = {{1, 2, 10, 2, 3}, {4, 20, 5, 12, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playthroughs);
        Save::Log().SetGameplayCount(c.playthroughs);
        PutOnTable(1, 41, c.units1);
        PutOnTable(2, 45, c.units2);
        sales.clear();
        ended.clear();
        started = 0;
        // The log keeps adding up over the cases, so the difference is what belongs to this visit.
        const int logBefore = Save::Log().GetBonusCharacterSaleCount();
        int balloonsShown = 0;
        BonusCustomer* bonus = BringBonus({1, 2, 3});
        auto* balloon = bonus->GetComponent<CustomerMessagePopper>()->messageBalloon()->gameObject();
        bool wasShown = false;
        for (int i = 0; i < 60 * 40 && ended.empty(); ++i) {
            Step(1, Dt);
            // Counts the changes from hidden to shown, so a balloon that stays up for many frames
            // counts once.
            if (balloon->activeSelf() && !wasShown) ++balloonsShown;
            wasShown = balloon->activeSelf();
        }
        ASSERT_EQ(1u, ended.size());
        int sold1 = 0, sold2 = 0;
        // A sale at table 3 would land in sold2 and break its count, so this also checks that the
        // empty table sells nothing.
        for (const auto& s : sales) (s.TableId == 1 ? sold1 : sold2) += 1;
        EXPECT_EQ(c.sold1, sold1);
        EXPECT_EQ(c.sold2, sold2);
        EXPECT_EQ(c.sold1 + c.sold2, Save::Log().GetBonusCharacterSaleCount() - logBefore);
        EXPECT_EQ(2, balloonsShown);
        Run(3);
    }
}

} // namespace
