/*
 * Builds the floor on incomplete content and checks that it keeps running, leaves out what it
 * cannot make and reports each gap a single time. A test overwrites a master-data sheet, calls
 * MD::Reset so that the new rows are read, and builds the floor after that. FloorErrors then gives
 * the log lines to count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "store/floor/CustomerMessagePopper.h"
#include "store/floor/FloorFixture.h"

namespace {

using namespace floor_testing;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::MasterData::Types::RewardBonusCategory;

// Content a transferred save or an edited sheet may lack: no visit may crash or hang, and each
// gap is written to the log once.
class FloorBadContentTest : public FloorFixture {};

TEST_F(FloorBadContentTest, MissingCustomerRowsGiveNoVisitorAndOneLineEach) {
    // Customers 5 to 16 only: no townsfolk (category 1), no passer-by 1 to 4, no Baron.
    std::string rows = "id,chara_id,category\n";
    // Three ids share a category: 5 to 7 get 2, and 14 to 16 get 2 + 9 / 3 = 5. Categories 1 and 6
    // are left without rows.
    for (int id = 5; id <= 16; ++id) rows += std::to_string(id) + "," + std::to_string(id) + "," + std::to_string(2 + (id - 5) / 3) + "\n";
    Write("MasterData/customer_list.asset", rows);
    MD::Reset();
    FinishTutorial();
    // With no cool time and the reward on, the bonus customer is due, so the spawner has to look
    // for the missing category 6.
    Save::Store().SetBonusCustomerCoolTime(engine::TimeSpan::Zero());
    Save::RewardBonuses().SetEnabled(RewardBonusCategory::BonusCustomer, true);
    PutOnTable(1, 46, 50);  // bought by category 1
    PutOnTable(2, 46, 50);
    Save::StoreTables().SetItem(3, 999, 5, 1);  // an item the item table lacks
    BuildFloor();
    // Forty seconds give about 15 ticks, enough to meet the same gap repeatedly; a line for each
    // attempt would show up as duplicates.
    Run(40);
    EXPECT_TRUE(bonusArrivals.empty());
    for (auto* c : Customers()) EXPECT_EQ(0, c->TargetTableId()) << "only passers-by of known rows come";
    EXPECT_FALSE(arrivals.empty());
    const auto errors = FloorErrors();
    const std::set<std::string> distinct(errors.begin(), errors.end());
    EXPECT_EQ(distinct.size(), errors.size()) << "each gap once";
    auto count = [&](const std::string& part) {
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    };
    EXPECT_EQ(1, count("category 6"));
    // The semicolon keeps longer numbers that begin with 1 from matching.
    EXPECT_EQ(1, count("category 1;"));
    // Passers-by are drawn at random, so the four missing ids give up to four lines and not a
    // fixed number.
    EXPECT_LE(count("passer-by"), 4);
    EXPECT_EQ(0, Save::StoreTables().GetItem(3).first) << "the unknown item's table reads as empty";
}

TEST_F(FloorBadContentTest, ACategoryWithoutLinesShowsNoBalloonAndTakesNoPlace) {
    std::string lines = "id,customer_id,category,message_ja,message_en\n1,1,Enter,a,a\n2,1,Buy,b,b\n";
    Write("MasterData/customer_message_list.asset", lines);
    MD::Reset();
    BuildFloor();
    Store::Customer* customer = nullptr;
    for (int i = 0; i < 600 && !customer; ++i) {
        Step(1, Dt);
        // Takes the first visitor found, but one with id 1 in the same frame replaces it, since
        // the lines written above belong to that customer.
        for (auto* c : Customers())
            if (c->CustomerData()->Id() == 1 || !customer) customer = c;
    }
    ASSERT_NE(nullptr, customer);
    // A balloon with the Enter line may be up already, so the count is compared with this value
    // and not with zero.
    const int before = Store::CustomerMessagePopper::MessageCount();
    customer->OnTap();
    customer->OnTap();
    EXPECT_EQ(before, Store::CustomerMessagePopper::MessageCount());
    const auto errors = FloorErrors();
    EXPECT_EQ(1, std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
                  return e.find("category 4") != std::string::npos;
              }));
}

} // namespace
